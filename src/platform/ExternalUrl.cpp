/*
 * Checks an address against a short list of prefixes, ignoring the case of the address.
 */
#include "platform/ExternalUrl.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace bw::platform {

bool openableExternally(std::string_view url) {
    static constexpr std::array<std::string_view, 3> kSchemes = {"http:", "https:", "mailto:"};
    return std::any_of(kSchemes.begin(), kSchemes.end(), [url](std::string_view scheme) {
        // Being strictly longer refuses a bare "http:" and keeps the comparison within `url`.
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char wanted, char given) {
                   // The cast is needed because `std::tolower` is undefined for negative `char`
                   // values other than `EOF`.
                   return wanted == std::tolower(static_cast<unsigned char>(given));
               });
    });
}

}  // namespace bw::platform

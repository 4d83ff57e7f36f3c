/*
 * Decides by scheme alone whether an address may go to the system, and words the log line for one
 * that may not. Both answers rest on `addressScheme`, so they agree on what counts as a scheme.
 */
#include "platform/ExternalAddress.h"

#include <algorithm>
#include <array>

namespace bw::platform {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSchemeChar(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only `a` is folded to lower case, so `b` must already be lower case: "HTTPS" matches "https",
// but not the other way round.
bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == y; });
}

}  // namespace

std::string_view addressScheme(std::string_view url) {
    const auto colon = url.find(':');
    // An empty address has no colon, so the test ends before `front()`, which is undefined on an
    // empty view.
    if (colon == std::string_view::npos || colon == 0 || !isLetter(url.front())) {
        return {};
    }
    const auto scheme = url.substr(0, colon);
    // One character outside the set rejects the whole prefix: "page/a:b" yields no scheme because
    // of the slash.
    return std::all_of(scheme.begin(), scheme.end(), isSchemeChar) ? scheme : std::string_view{};
}

bool openableExternally(std::string_view url) {
    constexpr std::array<std::string_view, 3> kOpenable{"http", "https", "mailto"};
    const auto scheme = addressScheme(url);
    // An empty scheme matches no entry, as the lengths differ.
    return std::any_of(kOpenable.begin(), kOpenable.end(),
                       [scheme](std::string_view allowed) { return sameLetters(scheme, allowed); });
}

std::string droppedAddressLine(std::string_view url) {
    const auto scheme = addressScheme(url);
    return scheme.empty() ? std::string("launcher: dropped an address without a scheme")
                          : "launcher: dropped a " + std::string(scheme) +
                                ": address (only http:, https: and mailto: are opened)";
}

}  // namespace bw::platform

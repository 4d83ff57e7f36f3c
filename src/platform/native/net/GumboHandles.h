#pragma once

#include <memory>
#include <string_view>

#include <gumbo.h>

namespace bw::platform::native {

/// Releases what gumbo parsed.
struct GumboDeleter {
    void operator()(GumboOutput* output) const {
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
};

using GumboParsed = std::unique_ptr<GumboOutput, GumboDeleter>;

/// `html` parsed by gumbo as a browser would; null when gumbo could not.
[[nodiscard]] inline GumboParsed parseHtml(std::string_view html) {
    return GumboParsed(gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
}

}  // namespace bw::platform::native

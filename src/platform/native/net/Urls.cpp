/*
 * Splits and joins addresses with libcurl's URL parser, but reads the scheme from the text by
 * hand, which also works for relative references and for schemes libcurl does not support.
 * Resolving and path lookup both check the scheme first and hand only suitable addresses to the
 * parser.
 */
#include "platform/native/net/Urls.h"

#include <algorithm>
#include <cctype>

#include "platform/native/net/CurlHandles.h"

namespace bw::platform::native {

namespace {

std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK) {
        return std::nullopt;
    }
    // libcurl allocated the text; this handle frees it once the returned string has been copied.
    const CurlText owned(text);
    return std::string(text);
}

}  // namespace

std::optional<std::string> resolveUrl(const std::string& base, const std::string& reference) {
    const std::string scheme = urlScheme(reference);
    if (!scheme.empty() && scheme != "http" && scheme != "https" && scheme != "file") {
        // mailto:, javascript: and the like are no hierarchical addresses; they stand as given.
        return reference;
    }
    // One handle takes both addresses in turn, the base first: "b.html" set over a base ending in
    // "dir/a.html" leaves an address ending in "dir/b.html". A space in the reference becomes %20.
    const CurlUrl url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // Setting a relative address on a parsed one resolves it, the way a browser does.
    if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(),
                     CURLU_NON_SUPPORT_SCHEME | CURLU_URLENCODE) != CURLUE_OK) {
        return std::nullopt;
    }
    return part(url.get(), CURLUPART_URL);
}

std::string urlScheme(const std::string& url) {
    // Whatever precedes the first colon is only a candidate: "a/b:c" yields "a/b", which the slash
    // rules out, so the address counts as relative.
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) {
        return {};
    }
    std::string scheme = url.substr(0, colon);
    const bool valid = std::isalpha(static_cast<unsigned char>(scheme.front())) &&
                       std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                           return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                       });
    if (!valid) {
        return {};
    }
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

std::optional<std::filesystem::path> fileUrlPath(const std::string& url) {
    if (urlScheme(url) != "file") {
        return std::nullopt;
    }
    const CurlUrl parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto host = part(parsed.get(), CURLUPART_HOST);
    // An absent host, an empty one and "localhost" all mean this machine.
    if (host && !host->empty() && *host != "localhost") {
        return std::nullopt;
    }
    // Decoded only after the address is split, so %3F becomes a question mark within the file name
    // instead of starting a query.
    const auto path = part(parsed.get(), CURLUPART_PATH, CURLU_URLDECODE);
    if (!path) {
        return std::nullopt;
    }
    return std::filesystem::path(*path);
}

}  // namespace bw::platform::native

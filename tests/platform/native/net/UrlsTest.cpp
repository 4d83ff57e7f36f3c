/*
 * Pins down how URLs are taken apart: resolving a link against its page, reading a scheme, and
 * turning a file URL into a local path. The link cases are a table run through one parameterised
 * test, while the other two tests list their inputs directly. An address that can't be used gives
 * nullopt, whereas a missing scheme gives an empty string.
 */
#include "platform/native/net/Urls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace bw::platform::native {
namespace {

// A nullopt in `resolved` means that the reference can't be resolved. In the table,
// "../up.html?a=1#top" on /ads/page.html drops the page name, climbs out of /ads/ and keeps its
// query and fragment: /up.html?a=1#top.
struct ResolveCase {
    const char* base;
    const char* reference;
    std::optional<std::string> resolved;
};

class ResolveUrl : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveUrl, FollowsTheReferenceAsABrowserDoes) {
    EXPECT_EQ(resolveUrl(GetParam().base, GetParam().reference), GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(
    Links, ResolveUrl,
    ::testing::Values(
        ResolveCase{"http://site.test/ads/page.html", "next.html",
                    "http://site.test/ads/next.html"},
        ResolveCase{"http://site.test/ads/page.html", "../up.html?a=1#top",
                    "http://site.test/up.html?a=1#top"},
        ResolveCase{"http://site.test/ads/page.html", "/root.html", "http://site.test/root.html"},
        ResolveCase{"http://site.test/ads/page.html", "//cdn.test/pic.png",
                    "http://cdn.test/pic.png"},
        ResolveCase{"http://site.test/ads/page.html", "https://other.test/x",
                    "https://other.test/x"},
        ResolveCase{"file:///srv/site/ads/page.html", "../pic.svg", "file:///srv/site/pic.svg"},
        ResolveCase{"http://site.test/", "mailto:fan@example.com?subject=Hi",
                    "mailto:fan@example.com?subject=Hi"},
        ResolveCase{"http://site.test/", "javascript:alert(1)", "javascript:alert(1)"},
        ResolveCase{"not an address", "next.html", std::nullopt}));

TEST(UrlScheme, IsTheLowerCasedSchemeOrNothing) {
    EXPECT_EQ(urlScheme("HTTPS://site.test/"), "https");
    EXPECT_EQ(urlScheme("file:///tmp"), "file");
    EXPECT_EQ(urlScheme("javascript:void(0)"), "javascript");
    EXPECT_EQ(urlScheme("next.html"), "");
    EXPECT_EQ(urlScheme(":nothing"), "");
    // A scheme has to begin with a letter, so a colon further on isn't enough.
    EXPECT_EQ(urlScheme("1http://x"), "");
}

TEST(FileUrlPath, DecodesLocalPathsOnly) {
    EXPECT_EQ(fileUrlPath("file:///srv/my%20site/index.html"), "/srv/my site/index.html");
    // An empty host and "localhost" both mean this machine; another host has no local path.
    EXPECT_EQ(fileUrlPath("file://localhost/srv/site"), "/srv/site");
    EXPECT_EQ(fileUrlPath("file://elsewhere.test/srv/site"), std::nullopt);
    EXPECT_EQ(fileUrlPath("http://site.test/srv"), std::nullopt);
}

}  // namespace
}  // namespace bw::platform::native

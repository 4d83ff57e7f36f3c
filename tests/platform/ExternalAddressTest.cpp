/*
 * Pins down which addresses may be handed to the system. A table checks how addressScheme() splits
 * off a scheme and which schemes openableExternally() accepts. A HeadlessLauncher built on a debug
 * log then gets a mix of both kinds: accepted addresses are read back from the launcher, refusals
 * from the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ExternalAddress.h"
#include "platform/headless/HeadlessDebugLog.h"
#include "platform/headless/HeadlessLauncher.h"

namespace bw::platform {
namespace {

struct AddressCase {
    const char* url;
    // Expected exactly as typed, so "HtTpS" keeps its case and is still openable; empty when the
    // text does not begin with a valid scheme.
    const char* scheme;
    bool openable;
};

class ExternalAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ExternalAddressTest, OnlyWebAndMailAddressesAreHandedOn) {
    const auto& c = GetParam();
    EXPECT_EQ(addressScheme(c.url), c.scheme);
    EXPECT_EQ(openableExternally(c.url), c.openable);
}

// "httpx" shows that the whole scheme is compared, not a prefix. A missing colon, a leading space
// or digit, or a space inside leaves no scheme at all.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ExternalAddressTest,
    ::testing::Values(AddressCase{"https://example.com/a?b=c", "https", true},
                      AddressCase{"http://example.com", "http", true},
                      AddressCase{"HtTpS://example.com", "HtTpS", true},
                      AddressCase{"mailto:?subject=Hi&body=There", "mailto", true},
                      AddressCase{"javascript:alert(1)", "javascript", false},
                      AddressCase{"JavaScript:alert(1)", "JavaScript", false},
                      AddressCase{"file:///etc/passwd", "file", false},
                      AddressCase{"ftp://example.com", "ftp", false},
                      AddressCase{"httpx://example.com", "httpx", false},
                      AddressCase{"https", "", false},
                      AddressCase{" https://example.com", "", false},
                      AddressCase{"://example.com", "", false},
                      AddressCase{"1http://example.com", "", false},
                      AddressCase{"ht tp://example.com", "", false}, AddressCase{"", "", false}));

TEST(HeadlessLauncherTest, DropsWhatItMayNotOpenWithOneLogLineEach) {
    headless::HeadlessDebugLog log;
    headless::HeadlessLauncher launcher(log);

    launcher.openExternally("https://example.com/");
    launcher.openExternally("javascript:document.cookie");
    launcher.openExternally("file:///home/someone/.ssh/id_rsa");
    // The line break in this address checks that a refusal still takes a single log line.
    launcher.openExternally("no scheme\nat all");
    launcher.openExternally("mailto:team@example.com");

    EXPECT_EQ(launcher.takeOpened(),
              (std::vector<std::string>{"https://example.com/", "mailto:team@example.com"}));
    const auto lines = log.takeLines();
    // Must stop the test on a mismatch, since the lines are indexed below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("javascript:"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("cookie"), std::string::npos) << "the address itself stays out";
    EXPECT_NE(lines[1].find("file:"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].find('\n'), std::string::npos) << lines[2];
}

}  // namespace
}  // namespace bw::platform

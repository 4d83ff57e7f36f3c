/*
 * Drives the advert strip myAds tick by tick on a headless platform and checks its frame, the
 * probes of the site, the live web views and the addresses handed to the system. In these tests
 * the first probe goes out on frame 5, frame 10 rests with the Nano banner, and frames 14 and 15
 * go with the Google one. The network and the log keep lists that a take call empties, so a test
 * drains them first and then sees only what the next step added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessWebView.h"
#include "shell/GameSymbols.h"
#include "support/GameFixture.h"

namespace bw::testing {
namespace {

using platform::headless::HeadlessWebView;
using runtime::InputEvent;
using Lines = std::vector<std::string>;

/// The game with the maker's web site reachable or not.
class AdvertFixture : public GameFixture {
protected:
    explicit AdvertFixture(bool siteUp = true)
        : GameFixture(platform::headless::HeadlessPlatform::Options::online(siteUp)) {}

    static std::string site() { return shell::defaultSite(); }
    static std::string nanoPage() { return site() + "/titles/Bouncewick.html"; }
    static std::string googlePage() { return site() + "/mossgrave/mobile.html"; }

    runtime::Ref ads() { return find("myAds"); }
    // Empties the list as it reads it, so a bare call to probes() or loads() throws away what came
    // before.
    Lines probes() { return m_platform.network().takeProbes(); }
    Lines loads() { return m_platform.network().takeLoads(); }
    std::vector<HeadlessWebView*> views() { return m_platform.network().liveWebViews(); }
    std::string reachable() { return field("noInternet").text(); }

    /// The one web view that exists now; fails the test when there is not exactly one.
    HeadlessWebView& onlyView() {
        // A fatal assertion cannot be used in a function that returns a value, so the check only
        // records the failure; at(0) then throws on an empty list instead of reading past its end.
        const auto live = views();
        EXPECT_EQ(live.size(), 1u);
        return *live.at(0);
    }

    /// The root steps on to the next level, as the completed screen's next-level button does.
    void nextLevel() { stage().root()->nextFrame(); }

    void clickButton(const char* button) {
        stage().input(find(std::string("myAds.checkButtons.") + button + ".hideButtons"),
                      InputEvent::Click);
    }
};

class OfflineFixture : public AdvertFixture {
protected:
    OfflineFixture() : AdvertFixture(false) {}
};

// The fourth tick sends the first probe and the fifth has its answer. Entering Level_3 sends one
// more. After that the strip stays on frame 15, and the empty list at the end covers Level_4, the
// exit to the menu and Level_5 together.
TEST_F(AdvertFixture, OnlineStartUpProbesOnceAndOnceMoreAtTheFirstLevelOnly) {
    tick(3);
    EXPECT_EQ(probes(), Lines{});
    tick();
    EXPECT_EQ(ads().currentFrame(), 5);
    EXPECT_EQ(probes(), Lines{site()});
    tick();
    EXPECT_EQ(reachable(), "1");
    tick(3);
    EXPECT_EQ(ads().currentFrame(), 10);
    EXPECT_FALSE(ads().playing());
    EXPECT_TRUE(find("myAds.advertNano"));

    enterLevel("Level_3");
    EXPECT_EQ(ads().currentFrame(), 15);
    EXPECT_EQ(probes(), Lines{site()});
    EXPECT_EQ(reachable(), "1");

    nextLevel();
    tick(2);
    find("playGame").gotoAndStop("exitPlayGame");
    tick(4);
    ASSERT_EQ(find("root").currentFrame(), 5);
    enterLevel("Level_5");
    EXPECT_EQ(probes(), Lines{});
    EXPECT_EQ(ads().currentFrame(), 15);
}

TEST_F(OfflineFixture, OfflineStartUpShowsTheNoticeAndEveryScreenChangeProbesTwice) {
    tick(5);
    EXPECT_EQ(reachable(), "0");
    EXPECT_TRUE(find("myAds.noInternet.notice"));
    tick(4);
    EXPECT_EQ(find("myAds.noInternet").currentFrame(), 10);
    EXPECT_FALSE(find("myAds.noInternet").playing());
    EXPECT_TRUE(find("myAds.noInternet.notice"));
    // Drops the start-up probes, so that the loop counts only its own.
    probes();

    // The two rounds reach their level in different ways, one by label and one by a step to the
    // next frame, and must behave alike: a probe at once, a second a tick later on frame 5, the
    // notice on the tick after that, then silence.
    for (const char* level : {"Level_3", "Level_4"}) {
        SCOPED_TRACE(level);
        // Compared as a string, since comparing two char pointers would compare addresses.
        if (std::string(level) == "Level_3") {
            stage().root()->gotoAndStop(level);
        } else {
            nextLevel();
        }
        EXPECT_EQ(probes(), Lines{site()}) << "the re-probe";
        tick();
        EXPECT_EQ(ads().currentFrame(), 5);
        EXPECT_EQ(probes(), Lines{site()}) << "the first probe again";
        tick();
        EXPECT_TRUE(find("myAds.noInternet.notice")) << "the notice again";
        EXPECT_EQ(reachable(), "0");
        tick(4);
        EXPECT_EQ(probes(), Lines{});
    }
}

// The site comes up while the strip rests on its notice; entering the level is what brings the new
// probe, and this time the strip stays on frame 15 with the Google banner.
TEST_F(OfflineFixture, TheSiteComingBackIsFoundAtTheNextScreenChange) {
    tick(10);
    m_platform.network().setSiteUp(true);
    enterLevel("Level_3");
    EXPECT_EQ(reachable(), "1");
    EXPECT_EQ(ads().currentFrame(), 15);
    EXPECT_EQ(onlyView().location(), googlePage());
}

// The two retry buttons of the offline strip, by the last probe's finding.
struct RetryCase {
    const char* name;
    const char* button;
    const char* reachable;  ///< `noInternet` when pressed
    // True when the press hides the strip without a probe, false when it sends the strip to check
    // again.
    bool hides;

    // GoogleTest calls this to print a case by its name instead of its raw bytes.
    friend void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.name; }
};

class RetryButtonTest : public OfflineFixture, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryButtonTest, ChecksAgainOrHidesTheStrip) {
    const auto& c = GetParam();
    tick(10);
    probes();
    // Overwrites the finding of the last probe while the site itself stays down, so the outcome
    // depends on the field alone.
    field("noInternet").setText(c.reachable);

    clickButton(c.button);

    EXPECT_EQ(ads().visible(), !c.hides);
    // A hidden strip stays on frame 5, where it was resting; a new check moves it to 15 and sends
    // exactly one probe.
    EXPECT_EQ(ads().currentFrame(), c.hides ? 5 : 15);
    EXPECT_EQ(probes(), c.hides ? Lines{} : Lines{site()});
}

// checkNetworkAgain checks again whatever the field holds, while checkingInternetBtn2 hides the
// strip for 1 and checks again for 0 or a text such as yes. The names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, RetryButtonTest,
    ::testing::Values(RetryCase{"checkAgain", "checkNetworkAgain", "0", false},
                      RetryCase{"checkAgainWhenReachable", "checkNetworkAgain", "1", false},
                      RetryCase{"closeChecksAgainWhenUnreachable", "checkingInternetBtn2", "0",
                                false},
                      RetryCase{"closeHidesWhenReachable", "checkingInternetBtn2", "1", true},
                      RetryCase{"closeTakesNoOtherNumber", "checkingInternetBtn2", "yes", false}),
    [](const auto& test) { return std::string(test.param.name); });

// The strip's visibility and the banner's web view are separate: a level entry and a next-level
// step bring up and keep an attached view, yet neither makes the strip visible again.
TEST_F(OfflineFixture, AHiddenStripStaysHiddenWhileItsBannerShows) {
    tick(10);
    field("noInternet").setText("1");
    clickButton("checkingInternetBtn2");
    ASSERT_FALSE(ads().visible());

    m_platform.network().setSiteUp(true);
    enterLevel("Level_3");
    EXPECT_TRUE(find("myAds.advertGoogle"));
    EXPECT_TRUE(onlyView().attached());
    EXPECT_EQ(onlyView().location(), googlePage());

    nextLevel();
    tick(10);
    EXPECT_FALSE(ads().visible());
    EXPECT_TRUE(onlyView().attached());
}

TEST_F(AdvertFixture, TheBannerComesTheTickAfterItsClipAndLoadsOnce) {
    tick(5);
    ASSERT_TRUE(find("myAds.advertNano"));
    // The clip is already on the stage here, but its web view is not made until the next tick.
    EXPECT_TRUE(views().empty());
    tick();
    HeadlessWebView& view = onlyView();
    EXPECT_TRUE(view.attached());
    EXPECT_EQ(view.viewport(), (HeadlessWebView::Viewport{0, 718, 480, 80}));
    EXPECT_EQ(view.location(), nanoPage());
    // Compares addresses: the clip must hold the very view that the network lists.
    EXPECT_EQ(find("myAds.advertNano").get()->webView(), &view);
    tick(30);
    EXPECT_EQ(views().size(), 1u);
    // Nothing drained this list before, so it covers the whole run: one load in 36 ticks.
    EXPECT_EQ(loads(), Lines{nanoPage()});
}

// A link followed in the banner: it is removed, the link goes to the system if it is a web or
// mail address, and the banner is back, freshly loaded, a tick later.
struct LinkCase {
    const char* name;
    const char* url;
    // Whether the address should reach the system's launcher.
    bool opened;

    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }
};

class LinkTest : public AdvertFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, RemovesTheBannerOpensTheLinkAndBringsTheBannerBack) {
    const auto& c = GetParam();
    tick(6);
    loads();
    m_platform.log().takeLines();

    onlyView().reportLocationChange(c.url);

    EXPECT_TRUE(views().empty());
    const Lines log = m_platform.log().takeLines();
    // Fatal on purpose, because front() on an empty vector is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "removing advert");
    EXPECT_EQ(log.size(), c.opened ? 1u : 2u) << "a dropped address is told in one line";
    EXPECT_EQ(m_platform.launcher().takeOpened(), c.opened ? Lines{c.url} : Lines{});
    tick();
    EXPECT_TRUE(onlyView().attached());
    EXPECT_EQ(onlyView().location(), nanoPage());
    EXPECT_EQ(loads(), Lines{nanoPage()});
}

// The upper-case HTTP case shows that the scheme is matched without regard to case. The script,
// file and ftp addresses and the one without a scheme are dropped, but the banner still comes back
// after them.
INSTANTIATE_TEST_SUITE_P(Links, LinkTest,
                         ::testing::Values(LinkCase{"web", "https://example.com/games?id=7", true},
                                           LinkCase{"plainWeb", "HTTP://example.com/", true},
                                           LinkCase{"mail", "mailto:team@example.com", true},
                                           LinkCase{"script", "javascript:alert(1)", false},
                                           LinkCase{"file", "file:///etc/passwd", false},
                                           LinkCase{"ftp", "ftp://example.com/a", false},
                                           LinkCase{"noScheme", "example.com/a", false}),
                         [](const auto& test) { return std::string(test.param.name); });

// A location change to the banner's own page must leave the view in place, log nothing and open
// nothing; otherwise the banner's first load would remove it.
TEST_F(AdvertFixture, ThePageLoadingItselfIsNoClickThrough) {
    tick(6);
    m_platform.log().takeLines();
    onlyView().reportLocationChange(nanoPage());
    EXPECT_EQ(views().size(), 1u);
    EXPECT_EQ(m_platform.log().takeLines(), Lines{});
    EXPECT_EQ(m_platform.launcher().takeOpened(), Lines{});
}

TEST_F(AdvertFixture, AnAdvertLeavingTheStageTakesItsBannerAlong) {
    tick(10);
    ASSERT_EQ(onlyView().location(), nanoPage());

    ads().gotoAndStop("checkAgain");
    EXPECT_FALSE(find("myAds.advertNano"));
    // The view goes in the same step as the clip, with no tick between; two ticks later the Google
    // banner has its own.
    EXPECT_TRUE(views().empty());
    tick(2);
    EXPECT_EQ(onlyView().location(), googlePage());
}

TEST_F(AdvertFixture, NanoStepsItsParentOnOnceAfterItsNinetyFiveFrames) {
    tick(8);
    int lastFrame = 0;
    // The limit of 200 ticks ends the loop even if Nano never leaves the stage.
    for (int ticks = 0; ticks < 200 && find("myAds.advertNano"); ++ticks) {
        lastFrame = find("myAds.advertNano").currentFrame();
        EXPECT_EQ(ads().currentFrame(), 10) << "Nano at frame " << lastFrame;
        tick();
    }
    // The last frame seen is 94, because the tick after it has already moved the strip from 10 to
    // 11 and taken Nano off the stage.
    EXPECT_EQ(lastFrame, 94);
    EXPECT_EQ(ads().currentFrame(), 11);
    tick(10);
    EXPECT_EQ(ads().currentFrame(), 14);
    EXPECT_FALSE(ads().playing());
    EXPECT_EQ(onlyView().location(), googlePage());
}

}  // namespace
}  // namespace bw::testing

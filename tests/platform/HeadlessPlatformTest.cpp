/*
 * Checks that what the program does through the `Platform` interface can be set up and read back
 * by a test through the `HeadlessPlatform` behind it. Each test builds a fresh `HeadlessPlatform`,
 * acts through `platform()`, and then looks at the returned values or at what the facilities
 * recorded. Probe results are read after `events.deliver()`, and recorded activity is collected
 * with the `take...` calls, which empty what they return.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessWebView.h"

namespace bw::platform::headless {
namespace {

using Lines = std::vector<std::string>;

TEST(HeadlessPlatformTest, OptionsReachTheFacilities) {
    HeadlessPlatform headless({.architecture = "ARM", .seed = 5, .siteUp = true});
    const Platform platform = headless.platform();
    // A second generator with the same seed supplies the expected number, so no literal is needed.
    // Both must have drawn equally often, or the comparison is out of step.
    HeadlessRandom twin(5);

    EXPECT_EQ(platform.application.architecture(), "ARM");
    EXPECT_EQ(platform.random.uniform(), twin.uniform());

    auto probe = platform.network.createProbe("https://example.org/");
    probe->start();
    platform.events.deliver();
    EXPECT_TRUE(probe->available());
}

TEST(HeadlessPlatformTest, DefaultsAreThisMachineAndASiteThatIsDown) {
    HeadlessPlatform headless;
    const Platform platform = headless.platform();
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    // The default seed is read from a default `Options`, so the test follows a change of that
    // default.
    HeadlessRandom twin(HeadlessPlatform::Options{}.seed);

    EXPECT_EQ(platform.application.architecture(), names.machine);
    EXPECT_EQ(platform.random.uniform(), twin.uniform());

    auto probe = platform.network.createProbe("https://example.org/");
    // Counting the reports tells a probe that answered "down" from one that never answered, as
    // `available()` is expected to be false here anyway.
    int reports = 0;
    probe->onStatus([&reports] { ++reports; });
    probe->start();
    platform.events.deliver();
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(probe->available());
}

TEST(HeadlessPlatformTest, FailedRecordWriteIsExplainedInThePlatformLog) {
    HeadlessPlatform headless;
    headless.records().failNextWrite();

    EXPECT_FALSE(headless.platform().records.write({{"best", "1"}}));
    EXPECT_EQ(headless.log().takeLines().size(), 1u);
}

// Each take gives what happened since the previous take, once.
TEST(HeadlessPlatformTest, TakesGiveOnlyWhatIsNew) {
    struct Case {
        const char* name;
        std::function<void(Platform&, const std::string&)> act;
        std::function<Lines(HeadlessPlatform&)> take;
    };
    const Case cases[] = {
        {"opened",
         [](Platform& p, const std::string& s) { p.launcher.openExternally("https://" + s); },
         [](HeadlessPlatform& h) {
             Lines hosts;
             for (const auto& url : h.launcher().takeOpened()) {
                 hosts.push_back(url.substr(8));
             }
             return hosts;
         }},
        {"log lines", [](Platform& p, const std::string& s) { p.log.write(s); },
         [](HeadlessPlatform& h) { return h.log().takeLines(); }},
        {"sound events", [](Platform& p, const std::string& s) { p.sound.createSound(s)->play(1); },
         [](HeadlessPlatform& h) {
             Lines assets;
             for (const auto& line : h.sound().takeEvents()) {
                 // The asset name follows "start ", 6 characters: in "start a loops=1 ..." the
                 // next space is at 7, and 7 - 6 = 1 character gives "a".
                 assets.push_back(line.substr(6, line.find(' ', 6) - 6));
             }
             return assets;
         }},
        {"probes", [](Platform& p, const std::string& s) { p.network.createProbe(s)->start(); },
         [](HeadlessPlatform& h) { return h.network().takeProbes(); }},
        {"loads", [](Platform& p, const std::string& s) { p.network.createWebView()->loadUrl(s); },
         [](HeadlessPlatform& h) { return h.network().takeLoads(); }},
        {"record writes",
         [](Platform& p, const std::string& s) {
             p.records.write({{s, "x"}});
         },
         [](HeadlessPlatform& h) {
             Lines names;
             for (const auto& record : h.records().takeWrites()) {
                 names.push_back(record.name);
             }
             return names;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPlatform headless;
        Platform platform = headless.platform();

        c.act(platform, "a");
        c.act(platform, "b");
        // Two acts before the first take show that order is kept; the empty second take and the
        // later "c" show that taking clears the record without ending the recording.
        EXPECT_EQ(c.take(headless), (Lines{"a", "b"}));
        EXPECT_EQ(c.take(headless), Lines{});
        c.act(platform, "c");
        EXPECT_EQ(c.take(headless), Lines{"c"});
    }
}

TEST(HeadlessPlatformTest, LogEchoSeesEachLineAsItIsWritten) {
    HeadlessPlatform headless;
    Lines echoed;
    // The line comes as a view, so `emplace_back` copies it into a string that stays valid after
    // the call.
    headless.log().setEcho([&echoed](std::string_view line) { echoed.emplace_back(line); });
    headless.platform().log.write("first");

    EXPECT_EQ(echoed, Lines{"first"});
    EXPECT_EQ(headless.log().takeLines(), Lines{"first"});
}

TEST(HeadlessPlatformTest, AccelerometerListenerMayReplaceItselfWhileCalled) {
    HeadlessPlatform headless;
    Accelerometer& accelerometer = headless.platform().accelerometer;
    std::vector<double> seen;
    accelerometer.setListener([&](double x) {
        seen.push_back(x);
        // This replaces the listener while it is running. The new one refers to the local `seen`,
        // not to the first closure, so it stays valid once that closure is gone.
        accelerometer.setListener([&seen](double tilt) { seen.push_back(-tilt); });
    });
    headless.accelerometer().emit(0.5);
    headless.accelerometer().emit(0.25);

    // The sign tells which listener ran: the first recorded 0.5 alone, and the replacement got
    // only the next value, 0.25.
    EXPECT_EQ(seen, (std::vector<double>{0.5, -0.25}));
}

}  // namespace
}  // namespace bw::platform::headless

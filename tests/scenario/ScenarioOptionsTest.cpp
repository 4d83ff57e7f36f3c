/*
 * Checks how SimOptions::parse turns a list of arguments into options: the defaults, the value of
 * each option, the modes that do without a script, and the command lines it refuses. A refusal is
 * a std::invalid_argument whose text names the reason.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "scenario/SimOptions.h"

namespace bw::scenario {
namespace {

using Args = std::vector<std::string>;

TEST(ScenarioOptionsTest, WithoutOptionsTheDefaultsHold) {
    const SimOptions options = SimOptions::parse({"walk.sim"});
    EXPECT_EQ(options.mode, SimOptions::Mode::Run);
    EXPECT_EQ(options.script, "walk.sim");
    EXPECT_FALSE(options.records);
    EXPECT_FALSE(options.assets);
    EXPECT_EQ(options.architecture, "");
    EXPECT_FALSE(options.siteUp);
    // Compared with the platform's own default instead of a number, so a change of that default
    // needs no change here.
    EXPECT_EQ(options.seed, platform::headless::HeadlessPlatform::Options{}.seed);
}

TEST(ScenarioOptionsTest, EveryOptionTakesItsValue) {
    const SimOptions options =
        SimOptions::parse({"--records", "saved.db", "--arch", "ARM", "--site", "up", "--seed",
                           "18446744073709551615", "--assets", "/tmp/assets", "-"});
    EXPECT_EQ(options.records, "saved.db");
    EXPECT_EQ(options.architecture, "ARM");
    EXPECT_TRUE(options.siteUp);
    // This is 2^64 - 1, the largest value an unsigned 64-bit seed can hold.
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_EQ(options.assets, "/tmp/assets");
    // A lone dash counts as the script, not as an option.
    EXPECT_EQ(options.script, "-");
    // When an option is repeated, the last value wins.
    EXPECT_FALSE(SimOptions::parse({"--site", "up", "--site", "down", "s"}).siteUp);
}

TEST(ScenarioOptionsTest, HelpAndVersionNeedNoScript) {
    EXPECT_EQ(SimOptions::parse({"--help"}).mode, SimOptions::Mode::Help);
    // The mode is chosen even when the option follows a script name.
    EXPECT_EQ(SimOptions::parse({"walk.sim", "--version"}).mode, SimOptions::Mode::Version);
}

TEST(ScenarioOptionsTest, SoakNeedsNoScript) {
    const auto options =
        SimOptions::parse({"--soak", "1000", "--seed", "4", "--soak-script", "f.sim"});
    EXPECT_EQ(options.mode, SimOptions::Mode::Soak);
    EXPECT_EQ(options.soakTicks, 1000U);
    EXPECT_EQ(options.seed, 4U);
    EXPECT_EQ(options.soakScript, "f.sim");
}

TEST(ScenarioOptionsTest, BadCommandLinesAreRefusedWithTheReason) {
    struct Case {
        Args args;
        const char* reason;
    };
    // The reason needs to be only a part of the message. The seeds cover a sign, trailing letters,
    // an empty text and 2^64, which is one more than fits. An option at the end of the line has no
    // value left to take, and soak mode refuses a script where other runs require one.
    const Case cases[] = {
        {{}, "no script"},
        {{"a.sim", "b.sim"}, "more than one script"},
        {{"--seed", "-1", "s"}, "--seed"},
        {{"--seed", "12x", "s"}, "--seed"},
        {{"--seed", "18446744073709551616", "s"}, "--seed"},
        {{"--seed", "", "s"}, "--seed"},
        {{"--site", "sideways", "s"}, "--site"},
        {{"s", "--arch"}, "--arch wants a value"},
        {{"--colour", "red", "s"}, "unknown option --colour"},
        {{"-v", "s"}, "unknown option -v"},
        {{"--soak", "many"}, "--soak wants a whole number"},
        {{"--soak", "10", "walk.sim"}, "--soak plays without a script"},
    };
    for (const auto& [args, reason] : cases) {
        try {
            SimOptions::parse(args);
            // Reached only when parse accepts the line. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted: " << ::testing::PrintToString(args);
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos)
                << ::testing::PrintToString(args) << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace bw::scenario

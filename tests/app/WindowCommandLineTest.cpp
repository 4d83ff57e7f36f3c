/*
 * Feeds argument lists to CommandLine::parse and checks the result: the action, the options of a
 * run, or the message of a failure. The lists leave out the program's name, so an empty one stands
 * for a plain start. One test reads the option values, the other walks a table that pairs each
 * list with its action and, for failures, a piece of the message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bouncewick/CommandLine.h"

namespace bw::app {
namespace {

using Action = CommandLine::Action;
using Arguments = std::vector<std::string>;

TEST(WindowCommandLineTest, RunOptionsDefaultToThePlainGameAndTakeWhatIsGiven) {
    const CommandLine plain = CommandLine::parse({});
    ASSERT_EQ(plain.action(), Action::Run);
    EXPECT_FALSE(plain.options().assets);
    EXPECT_EQ(plain.options().startLabel, "");
    EXPECT_FALSE(plain.options().ticks);
    EXPECT_FALSE(plain.options().screenshot);
    EXPECT_FALSE(plain.options().userFolder);
    EXPECT_FALSE(plain.options().fullscreen);
    EXPECT_EQ(plain.options().architecture, "");

    const CommandLine full = CommandLine::parse(
        {"--assets", "/tmp/game", "--start", "Level_3", "--ticks", "30", "--screenshot", "s.png",
         "--userdir", "/tmp/me", "--window", "--arch", "ARM"});
    // Fatal, since the option values below mean nothing unless the parse ended in Run.
    ASSERT_EQ(full.action(), Action::Run) << full.error();
    EXPECT_EQ(full.options().assets, "/tmp/game");
    EXPECT_EQ(full.options().startLabel, "Level_3");
    EXPECT_EQ(full.options().ticks, 30u);
    EXPECT_EQ(full.options().screenshot, "s.png");
    EXPECT_EQ(full.options().userFolder, "/tmp/me");
    EXPECT_EQ(full.options().fullscreen, false);
    EXPECT_EQ(full.options().architecture, "ARM");
    // Parsed on its own because --fullscreen and --window in one list are an error.
    EXPECT_EQ(CommandLine::parse({"--fullscreen"}).options().fullscreen, true);
}

TEST(WindowCommandLineTest, EachArgumentListHasItsOutcome) {
    struct Case {
        Arguments arguments;
        Action action;
        std::string error;  // a part of the message, for failures
    };
    // Arguments count from left to right and the first decisive one wins: --help before an unknown
    // option gives Help, the reverse order gives Fail. The 23-digit tick count does not fit in 64
    // bits and must be refused, not wrapped round.
    const std::vector<Case> cases = {
        {{"--help"}, Action::Help, ""},
        {{"-h"}, Action::Help, ""},
        {{"--version"}, Action::Version, ""},
        {{"--ticks", "5", "--help"}, Action::Help, ""},
        {{"--help", "--no-such-option"}, Action::Help, ""},
        {{"--no-such-option", "--help"}, Action::Fail, "unknown option '--no-such-option'"},
        {{"level"}, Action::Fail, "unexpected argument 'level'"},
        {{"--assets"}, Action::Fail, "--assets needs a value"},
        {{"--start", ""}, Action::Fail, "--start needs a value"},
        {{"--ticks", "0"}, Action::Fail, "--ticks needs a whole number above 0, not '0'"},
        {{"--ticks", "-3"}, Action::Fail, "not '-3'"},
        {{"--ticks", "12x"}, Action::Fail, "not '12x'"},
        {{"--ticks", "99999999999999999999999"}, Action::Fail, "--ticks needs a whole number"},
        {{"--screenshot", "s.png"}, Action::Fail, "--screenshot needs --ticks"},
        {{"--userdir"}, Action::Fail, "--userdir needs a value"},
        {{"--arch", ""}, Action::Fail, "--arch needs a value"},
        {{"--fullscreen", "--window"}, Action::Fail, "exclude each other"},
        {{"--fullscreen", "--fullscreen"}, Action::Run, ""},
    };
    for (const auto& item : cases) {
        std::string shown;
        for (const auto& argument : item.arguments) {
            shown += "[" + argument + "] ";
        }
        // The brackets make an empty argument visible: {"--start", ""} is traced as "[--start] []
        // ".
        SCOPED_TRACE(shown);
        const CommandLine line = CommandLine::parse(item.arguments);
        EXPECT_EQ(line.action(), item.action);
        if (item.action == Action::Fail) {
            EXPECT_TRUE(line.error().starts_with("bouncewick: ")) << line.error();
            EXPECT_NE(line.error().find(item.error), std::string::npos) << line.error();
            // The message is a single line without its own line end.
            EXPECT_EQ(line.error().find('\n'), std::string::npos) << line.error();
        }
    }
}

}  // namespace
}  // namespace bw::app

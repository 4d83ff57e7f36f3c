/*
 * Pins how a list of arguments becomes a CheckOptions value and how a bad list is answered. Good
 * lists are parsed and read back field by field. Bad lists are rows of arguments and message that
 * one parameterized test parses, comparing the exception's text in full, so rewording a message
 * breaks its row.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/check/CheckOptions.h"

namespace bw::app::check {
namespace {

TEST(CheckOptionsTest, ReadsEveryOptionAroundTheLabel) {
    // The label stands between option pairs, so a parser that takes it only in first or last place
    // fails here.
    const auto options = CheckOptions::parse({"--seconds", "2.5", "Level_4", "--out", "w.sim",
                                              "--seed", "7", "--assets", "a", "--stars", "3"});
    EXPECT_EQ(options.mode, CheckOptions::Mode::Run);
    EXPECT_EQ(options.label, "Level_4");
    EXPECT_DOUBLE_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.out, "w.sim");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.assets, "a");
    EXPECT_EQ(options.stars, 3);

    const auto plain = CheckOptions::parse({"Level2_3"});
    EXPECT_EQ(plain.stars, 0);
    EXPECT_FALSE(plain.seed);
    EXPECT_EQ(CheckOptions::parse({"Level_1", "--help"}).mode, CheckOptions::Mode::Help);
}

struct BadArguments {
    std::vector<std::string> args;
    std::string message;
};

class CheckOptionsFaultTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CheckOptionsFaultTest, SaysWhatIsWrong) {
    try {
        CheckOptions::parse(GetParam().args);
        // Reached only if parse returns normally. An exception of another type passes the handler
        // below and fails the test as well.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& fault) {
        EXPECT_EQ(std::string(fault.what()), GetParam().message);
    }
}

// The --seed row keeps out a conversion that wraps -1 round to 2^64-1, which would pass as in
// range.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CheckOptionsFaultTest,
    ::testing::Values(BadArguments{{}, "no level label given"},
                      BadArguments{{"Level_1", "Level_2"}, "more than one level label given"},
                      BadArguments{{"--fast", "Level_1"}, "unknown option --fast"},
                      BadArguments{{"Level_1", "--out"}, "--out wants a value"},
                      BadArguments{{"--seconds", "0", "Level_1"},
                                   "--seconds wants a number of seconds above 0, not \"0\""},
                      BadArguments{{"--seed", "-1", "Level_1"},
                                   "--seed wants a whole number from 0 to 2^64-1, not \"-1\""},
                      BadArguments{{"--stars", "4", "Level_1"},
                                   "--stars wants a whole number from 0 to 3, not \"4\""},
                      BadArguments{{"--stars", "one", "Level_1"},
                                   "--stars wants a whole number from 0 to 3, not \"one\""}));

}  // namespace
}  // namespace bw::app::check

/*
 * Tests the rules for values that are kept as text but used as numbers. Numbers are written in
 * their shortest form and read back without loss; comparisons against a number, and both
 * increments, treat the text as a numeral, while comparisons between two texts go by UTF-16 units.
 * Most tests walk a table of inputs and expected results, and the failure message names the row.
 * Text that is no numeral reads as NaN, and the later tables show what that does to comparisons
 * and sums.
 */
#include "runtime/Value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace bw::runtime::value {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

/// Names a text in failure messages with its unprintable bytes escaped.
std::string shown(std::string_view text) {
    return testing::PrintToString(std::string(text));
}

TEST(ValueTest, NumberToTextUsesTheShortestTextInTheScriptLayout) {
    struct Case {
        double number;
        std::string_view text;
    };
    // Plain digits are used from 0.000001 up to just below 1e21, and an exponent outside that
    // range: 1e20 is written out, 1e21 becomes "1e+21" and 1e-7 stays "1e-7". Negative zero loses
    // its sign. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal itself
    // already rounds to the even neighbour ending in 992.
    const std::vector<Case> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-1.0, "-1"},
        {100.0, "100"},
        {0.6, "0.6"},
        {0.4, "0.4"},
        {-0.5, "-0.5"},
        {1.5, "1.5"},
        {123.456, "123.456"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2147483648.0, "2147483648"},
        {9007199254740993.0, "9007199254740992"},
        {1e20, "100000000000000000000"},
        {123456789012345678901.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {-1e21, "-1e+21"},
        {1.5e300, "1.5e+300"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.000001, "0.000001"},
        {0.0000015, "0.0000015"},
        {1e-7, "1e-7"},
        {-1e-7, "-1e-7"},
        {1.25e-7, "1.25e-7"},
        {5e-324, "5e-324"},
        {nan, "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberToText(c.number), c.text) << "for " << c.number;
    }
}

TEST(ValueTest, TextToNumberReadsNumeralsAndGivesNaNForAnythingElse) {
    struct Case {
        // Owns its text, unlike the tables that hold views, because one row is put together at run
        // time and a view of it would dangle.
        std::string text;
        double number;
    };
    // Some literals are split after a byte escape because a hex escape takes in every hex digit
    // that follows: without the split, "\xA0" and "7" would be read as one escape. The zero byte
    // row passes its length, or the text would end at that byte. Hex numerals take neither sign
    // nor fraction, and 1 followed by 300 hex zeros is 2^1200, past the largest double, so it
    // reads as infinity. Size is judged on the whole value, not the exponent alone: "0e99999" is
    // still 0.
    const std::vector<Case> cases = {
        {"", 0.0},
        {"   ", 0.0},
        {"\t\n\v\f\r", 0.0},
        {"1", 1.0},
        {"01", 1.0},
        {"1.0", 1.0},
        {" 1 ", 1.0},
        {"+1", 1.0},
        {"-1", -1.0},
        {"5.", 5.0},
        {"-5.", -5.0},
        {".5", 0.5},
        {"+.5", 0.5},
        {"1e3", 1000.0},
        {"1E3", 1000.0},
        {"1e+3", 1000.0},
        {"2.5e-3", 0.0025},
        {".5e1", 5.0},
        {"0.1", 0.1},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"5e-324", 5e-324},
        {"0x1F", 31.0},
        {"0XfF", 255.0},
        {"0x0", 0.0},
        {"Infinity", inf},
        {"+Infinity", inf},
        {"-Infinity", -inf},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e99999999999999999999999", inf},
        {"1e-400", 0.0},
        {"0.0000000000000000000000000000001e-300", 0.0},
        {"1000000000000000000000000000000e-360", 0.0},
        {"0e99999", 0.0},
        {"0x1" + std::string(300, '0'), inf},
        {"\t\r\n 12 \n", 12.0},
        {"\xC2\xA0"
         "7\xE3\x80\x80",
         7.0},
        {"\xEF\xBB\xBF"
         "7\xE2\x80\xA8\xE2\x80\xA9",
         7.0},
        {"\xE1\x9A\x80\xE2\x80\x80\xE2\x80\x8A"
         "7\xE2\x80\xAF\xE2\x81\x9F",
         7.0},
        {"abc", nan},
        {"1a", nan},
        {"0x", nan},
        {"0xg", nan},
        {"-0x10", nan},
        {"+0x10", nan},
        {"0x1p3", nan},
        {"0x1.8", nan},
        {".", nan},
        {"+", nan},
        {"-", nan},
        {"e5", nan},
        {"1e", nan},
        {"1e+", nan},
        {"--1", nan},
        {"+-1", nan},
        {"1 2", nan},
        {"1_000", nan},
        {"1,5", nan},
        {"inf", nan},
        {"-inf", nan},
        {"nan", nan},
        {"NaN", nan},
        {"infinity", nan},
        {"Infinityx", nan},
        {"- 1", nan},
        {std::string("1\0", 2), nan},
        // U+0085 (next line) and U+180E (Mongolian vowel separator) are not script white space.
        {"\xC2\x85"
         "1",
         nan},
        {"1\xE1\xA0\x8E", nan},
        // A white space character cut off is not white space.
        {"1\xE2\x80", nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text));
        const double number = textToNumber(c.text);
        // NaN is unequal even to itself, so `EXPECT_EQ` could never pass for these rows.
        if (std::isnan(c.number)) {
            EXPECT_TRUE(std::isnan(number)) << "got " << number;
        } else {
            EXPECT_EQ(number, c.number);
        }
    }
}

// -0.0 and 0.0 compare equal, so the table above cannot tell them apart and the sign bit is
// examined directly. "-1e-400" is too small for a double and becomes a zero that keeps its minus.
TEST(ValueTest, TextToNumberKeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(textToNumber("-0")));
    EXPECT_TRUE(std::signbit(textToNumber("-1e-400")));
    EXPECT_FALSE(std::signbit(textToNumber("0")));
    EXPECT_FALSE(std::signbit(textToNumber("")));
}

TEST(ValueTest, StoredNumbersReadBackAsTheSameNumber) {
    // Picked by hand for the edges: the smallest and largest magnitudes, both sides of the border
    // between normal and subnormal numbers, and the points where the written layout changes.
    std::vector<double> numbers = {
        0.1 + 0.2,
        1.0 / 3.0,
        2.0 / 3.0,
        5e-324,
        2.2250738585072014e-308,
        2.2250738585072009e-308,
        1.7976931348623157e308,
        -1.7976931348623157e308,
        9007199254740991.0,
        9007199254740993.0,
        1e21,
        1e-7,
        123.456,
        -0.6,
        inf,
        -inf,
    };
    // The fixed seed yields the same numbers in every run, so a failure can be repeated.
    std::mt19937_64 bits(20240611);
    while (numbers.size() < 20000) {
        // Random bits, not random values, spread the samples over the whole range of exponents,
        // very small numbers included.
        const auto number = std::bit_cast<double>(static_cast<std::uint64_t>(bits()));
        // NaN has many bit patterns and would fail the equality below; a skipped one does not
        // count towards the 20000.
        if (!std::isnan(number)) {
            numbers.push_back(number);
        }
    }
    for (const double number : numbers) {
        const std::string text = numberToText(number);
        EXPECT_EQ(textToNumber(text), number) << "stored as " << text;
    }
}

// `atLeast` cannot be written as the opposite of `lessThan`: with NaN on either side both are
// false, and so is `equals`. That is why each row states all three results.
TEST(ValueTest, TextAgainstNumberComparesNumericallyAndNaNNeverHolds) {
    struct Case {
        std::string_view text;
        double number;
        bool equal;
        bool atLeast;
        bool less;
    };
    const std::vector<Case> cases = {
        // An empty field counts as 0.
        {"", 0.0, true, true, false},
        {"", 1.0, false, false, true},
        {"1.0", 1.0, true, true, false},
        {"01", 1.0, true, true, false},
        {" 1 ", 1.0, true, true, false},
        {"2", 3.0, false, false, true},
        {"3", 3.0, true, true, false},
        {"1e3", 999.0, false, true, false},
        {"0x10", 16.0, true, true, false},
        {"-0", 0.0, true, true, false},
        {"Infinity", inf, true, true, false},
        {"-Infinity", 0.0, false, false, true},
        // Letters are no number: nothing holds against them.
        {"abc", 0.0, false, false, false},
        {"abc", 1.0, false, false, false},
        {"NaN", nan, false, false, false},
        {"5", nan, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text) + " against " + std::to_string(c.number));
        EXPECT_EQ(equals(c.text, c.number), c.equal);
        EXPECT_EQ(atLeast(c.text, c.number), c.atLeast);
        EXPECT_EQ(lessThan(c.text, c.number), c.less);
    }
}

// Plain byte order would get some of these rows wrong. U+10000 starts with the surrogate 0xD800,
// so it sorts after U+D7FF but before U+E000, although its UTF-8 bytes are greater than those of
// both. U+1F600 and U+1F601 share their first unit and differ only in the second. Digits get no
// special treatment: "3" sorts after "10" because its first unit is greater.
TEST(ValueTest, TextsCompareByUtf16CodeUnits) {
    struct Case {
        std::string_view a;
        std::string_view b;
        // Only the sign matters: -1, 0 or 1.
        int order;  // sign of a compared with b
    };
    const std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD
    const std::vector<Case> cases = {
        {"", "", 0},
        {"", "a", -1},
        {"", "0", -1},
        {"", std::string_view("\0", 1), -1},
        // A best of "3" is replaced by a new "3" or more, compared as texts.
        {"3", "3", 0},
        {"2", "3", -1},
        {"3", "10", 1},
        {"ab", "abc", -1},
        {"abc", "abd", -1},
        {"B", "a", -1},
        {"\xC3\xA9", "z", 1},
        // U+FF61 is one unit 0xFF61; U+1F600 starts with the surrogate 0xD83D, so sorts first
        // although its UTF-8 bytes are greater.
        {"\xEF\xBD\xA1", "\xF0\x9F\x98\x80", 1},
        {"\xEE\x80\x80", "\xF0\x90\x80\x80", 1},
        {"\xED\x9F\xBF", "\xF0\x90\x80\x80", -1},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81", -1},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 0},
        {"\xF0\x9F\x98\x80",
         "\xF0\x9F\x98\x80"
         "a",
         -1},
        // Each byte outside a well-formed sequence counts as one U+FFFD.
        {"\xFF", replacement, 0},
        {"\xFF", "\xEF\xBF\xBE", -1},
        {"\xFF", "\xF0\x9F\x98\x80", 1},
        {"\x80", replacement, 0},
        {"\xE2\x80", "\xEF\xBF\xBD\xEF\xBF\xBD", 0},
        {"\xE2\x80", replacement, 1},
        // A sequence cut off by the end of the text, even where the bytes after it would finish it.
        {std::string_view("\xE2\x80\x80", 2), "\xEF\xBF\xBD\xEF\xBF\xBD", 0},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", 0},
        {"\xE0\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 0},
        {"\xF0\x80\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 0},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 0},
        {"\xED\xA0\x80", "\xEE\x80\x80", 1},
        {"\xF4\x90\x80\x80", "\xF4\x8F\xBF\xBF", 1},
        {"\xE2\x80"
         "a",
         "\xEF\xBF\xBD\xEF\xBF\xBD"
         "b",
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.a) + " against " + shown(c.b));
        // Each pair is tried both ways round. For equal texts neither is less and both are less or
        // equal, which also covers different bytes that decode to the same units.
        EXPECT_EQ(textLess(c.a, c.b), c.order < 0);
        EXPECT_EQ(textLess(c.b, c.a), c.order > 0);
        EXPECT_EQ(textLessOrEqual(c.a, c.b), c.order <= 0);
        EXPECT_EQ(textLessOrEqual(c.b, c.a), c.order >= 0);
    }
}

TEST(ValueTest, IncrementAddsOneToTheNumber) {
    struct Case {
        std::string_view text;
        std::string_view result;
    };
    // An empty text counts as 0 and gives "1". At 9007199254740992, which is 2^53, adding one
    // rounds back to the same double, so the text stays as it is. 999999999999999999999 already
    // reads as 1e21 and is therefore written with an exponent.
    const std::vector<Case> cases = {
        {"1", "2"},
        {"", "1"},
        {"-1", "0"},
        {"1.5", "2.5"},
        {"-0.5", "0.5"},
        {"0.1", "1.1"},
        {" 7 ", "8"},
        {"2147483647", "2147483648"},
        {"9007199254740992", "9007199254740992"},
        {"999999999999999999999", "1e+21"},
        {"Infinity", "Infinity"},
        {"abc", "NaN"},
        {"NaN", "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(increment(c.text), c.result) << "for " << shown(c.text);
    }
}

TEST(ValueTest, WholeIncrementCutsToA32BitWholeNumberFirst) {
    struct Case {
        std::string_view text;
        std::string_view result;
    };
    // The fraction is cut towards zero, so "-2.7" becomes -2 and then "-1". The rest wraps into
    // the signed 32-bit range: 2147483648 turns into -2147483648, and one more gives
    // "-2147483647". The addition itself does not wrap, which is why 2147483647 gives
    // "2147483648". NaN and the infinities count as 0, and so does 1e300, a multiple of 2^32.
    const std::vector<Case> cases = {
        {"1", "2"},
        {"", "1"},
        {"2.7", "3"},
        {"-2.7", "-1"},
        {"-0.5", "1"},
        {"-1", "0"},
        {"abc", "1"},
        {"NaN", "1"},
        {"Infinity", "1"},
        {"-Infinity", "1"},
        {"2147483647", "2147483648"},
        {"2147483648", "-2147483647"},
        {"-2147483648", "-2147483647"},
        {"-2147483649", "2147483648"},
        {"4294967296", "1"},
        {"4294967297", "2"},
        {"-4294967297", "0"},
        {"1e300", "1"},
        {"0x7FFFFFFF", "2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wholeIncrement(c.text), c.result) << "for " << shown(c.text);
    }
}

TEST(ValueTest, JoinConcatenates) {
    EXPECT_EQ(join("3", " / 30"), "3 / 30");
    EXPECT_EQ(join("", ""), "");
    // Lengths are given explicitly because a zero byte inside a text must survive the join and not
    // end it.
    EXPECT_EQ(join(std::string_view("a\0", 2), "b"), std::string("a\0b", 3));
}

}  // namespace
}  // namespace bw::runtime::value

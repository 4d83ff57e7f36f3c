/*
 * Tests the seeded generator by comparing it with twins of the same seed. Forced values are served
 * first, in the order given, without using up any of the seeded sequence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/headless/HeadlessRandom.h"

namespace bw::platform::headless {
namespace {

std::vector<double> draw(HeadlessRandom& random, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.uniform());
    }
    return values;
}

TEST(HeadlessRandomTest, SequenceDependsOnTheSeedAlone) {
    HeadlessRandom first(20261222);
    HeadlessRandom again(20261222);
    HeadlessRandom other(7);
    const auto values = draw(first, 1000);

    EXPECT_EQ(values, draw(again, 1000));
    EXPECT_NE(values, draw(other, 1000));
    for (const double value : values) {
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

TEST(HeadlessRandomTest, ForcedValuesComeFirstThenTheSequenceGoesOn) {
    HeadlessRandom random(42);
    HeadlessRandom twin(42);
    const auto expected = draw(twin, 3);

    EXPECT_EQ(random.uniform(), expected[0]);
    random.force({0.25, 0.5});
    EXPECT_EQ(random.uniform(), 0.25);
    random.force({0.75});
    // After 0.25 is drawn, 0.75 queues behind the remaining 0.5. The sequence then resumes at
    // expected[1], as if nothing had been forced.
    EXPECT_EQ(draw(random, 4), (std::vector<double>{0.5, 0.75, expected[1], expected[2]}));
}

TEST(HeadlessRandomTest, ForcingAValueOutsideTheRangeForcesNothing) {
    // The range is 0 up to but not including 1. NaN compares false with both bounds, so a check
    // for values below 0 or from 1 up would miss it.
    for (const double bad : {1.0, -0.1, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        HeadlessRandom random(42);
        HeadlessRandom twin(42);

        // The valid 0.5 comes first, yet must be dropped with the bad value.
        EXPECT_THROW(random.force({0.5, bad}), std::invalid_argument);
        EXPECT_EQ(random.uniform(), twin.uniform());
    }
}

}  // namespace
}  // namespace bw::platform::headless

/*
 * Checks the height text that the distance counter derives from the level's y. The value is (y -
 * 458.9) / 200, its text is cut to five characters, and a cut text that reads below zero becomes
 * "0". The tests cover single positions, a level moved between ticks, and the counters as they
 * stand when a real level is entered.
 */
#include <utility>

#include "play/ScrollFixture.h"
#include "support/GameFixture.h"

namespace bw::play::testing {
namespace {

struct HeightCase {
    double levelY;
    const char* height;
};

class HeightTest : public ScrollFixture, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(HeightTest, HeightIsTheCutTextOfTheScrollOverTwoHundredAndNeverBelowZero) {
    build(GetParam().levelY);
    tick();
    EXPECT_EQ(find("ScoreDistance.Score").text(), GetParam().height);
}

// The cut comes before the test for negatives: 458.5 gives -0.00199..., cut to "-0.00", which is
// not below zero and stays, while 456.9 gives "-0.01" and turns into "0". The cut also ignores
// exponents, so 5.0e-8 shows as "5.000".
INSTANTIATE_TEST_SUITE_P(
    Positions, HeightTest,
    ::testing::Values(HeightCase{458.95, "0.000"},  // 0.0002500000000000568
                      HeightCase{458.9, "0"},
                      HeightCase{400, "0"},         // -0.2944999999999999 → "-0.29"
                      HeightCase{458.5, "-0.00"},   // -0.0019999999999998864 reads as -0
                      HeightCase{458.89, "-0.00"},  // -0.00004999999999995453
                      HeightCase{456.9, "0"},       // -0.01
                      HeightCase{658.9, "1"}, HeightCase{1058.9, "3.000"},  // 3.0000000000000004
                      HeightCase{10000, "47.70"},       // 47.7055, cut without rounding
                      HeightCase{458.90001, "5.000"}),  // 5.000000015797923e-8
    [](const auto& test) { return std::to_string(test.index); });

class HeightMeterTest : public ScrollFixture {};

TEST_F(HeightMeterTest, HeightFollowsTheLevelEveryTickWhileTheComputationPlays) {
    build(458.95);
    tick();
    const auto height = find("ScoreDistance.Score");
    const auto computation = find("ScoreDistance.distanceCal");
    // Four ticks, across the loop of its three frames.
    const std::vector<std::pair<double, std::string>> path{
        {658.9, "1"}, {856.9, "1.99"}, {10000, "47.70"}, {400, "0"}};
    // Each position must show after a single tick, whichever frame of the loop that tick lands on.
    for (const auto& [y, text] : path) {
        level().setY(y);
        tick();
        EXPECT_EQ(height.text(), text);
    }
    computation.stop();
    level().setY(658.9);
    tick(3);
    // The "0" is left over from y 400; at 658.9 a running computation would show "1", as it does
    // one tick after play().
    EXPECT_EQ(height.text(), "0");
    computation.play();
    tick();
    EXPECT_EQ(height.text(), "1");
}

class CountersTest : public bw::testing::GameFixture {};

TEST_F(CountersTest, CountersHideThemselvesAndTheHeightShowsZeroWithThreeDecimalsAtTheStart) {
    startUp();
    field("inGameScore").setText("7");
    enterLevel("Level_2");
    for (const char* counter : {"Score", "ScoreDistance"}) {
        SCOPED_TRACE(counter);
        EXPECT_FALSE(find(counter).visible());
        EXPECT_FALSE(find(counter).playing());
    }
    // The counter itself is stopped and hidden, yet its nested computation keeps playing.
    EXPECT_TRUE(find("ScoreDistance.distanceCal").playing());
    EXPECT_EQ(find("Score.Score").text(), "7");
    EXPECT_EQ(find("ScoreDistance.Score").text(), "0.000");
}

}  // namespace
}  // namespace bw::play::testing

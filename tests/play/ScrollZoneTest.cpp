#include <cmath>

#include "play/ScrollFixture.h"
#include "support/GameFixture.h"

namespace bw::play::testing {
namespace {

using Steps = std::vector<double>;

// The zones where the root places them: `MoveUp` of MoveControllerTop covers stage y 120..300,
// that of MoveControllerTop2 y 0..120, `MoveDown` of MoveControllerButton y 676..718.
constexpr const char* kTopZone = R"({"name": "zone", "symbol": "MoveControllerTop", "y": 120})";
constexpr const char* kTop2Zone = R"({"name": "zone", "symbol": "MoveControllerTop2", "y": 0})";
constexpr const char* kBottomZone =
    R"({"name": "zone", "symbol": "MoveControllerButton", "y": 676})";

class ScrollZoneTest : public ScrollFixture {
protected:
    /// The level's steps over `count` ticks, the feet put back at `stageY` before each tick as
    /// a climbing character keeps them in the zone.
    Steps stepsHoldingFeetAt(double stageY, int count) {
        Steps steps;
        for (int i = 0; i < count; ++i) {
            holdFeetAt(stageY);
            steps.push_back(stepsOver(1).front());
        }
        return steps;
    }
};

struct TopZoneCase {
    const char* zone;
    double feetAt;
    double step;
};

class TopZoneTest : public ScrollZoneTest, public ::testing::WithParamInterface<TopZoneCase> {};

TEST_P(TopZoneTest, FeetInTheZoneGiveFiveStepsInEveryFourTicks) {
    const auto& param = GetParam();
    build(458.95, param.zone);
    tick();  // the zone is created and enters frame 1; the feet are still low
    const double s = param.step;
    EXPECT_EQ(stepsHoldingFeetAt(param.feetAt, 8), (Steps{s, s, s, 2 * s, s, s, s, 2 * s}));
    EXPECT_DOUBLE_EQ(level().y(), 458.95 + 10 * s);
}

INSTANTIATE_TEST_SUITE_P(Zones, TopZoneTest,
                         ::testing::Values(TopZoneCase{kTopZone, 200, 12},
                                           TopZoneCase{kTop2Zone, 60, 15}),
                         [](const auto& test) { return test.index == 0 ? "Top" : "Top2"; });

TEST_F(ScrollZoneTest, TopZoneLetsGoOnceItHasCarriedTheFeetBelowIt) {
    build(458.95, kTopZone);
    tick();
    holdFeetAt(290);
    // 290 → 302 (feet box 296..302 still inside) → 314: out of the zone.
    EXPECT_EQ(stepsOver(6), (Steps{12, 12, 0, 0, 0, 0}));
}

TEST_F(ScrollZoneTest, FeetOutsideEveryZoneLeaveTheLevelAlone) {
    build(458.95, std::string(kTopZone) + R"(, {"name": "zone2", "symbol": "MoveControllerTop2"},
          {"name": "zone3", "symbol": "MoveControllerButton", "y": 676})");
    tick();
    EXPECT_EQ(stepsHoldingFeetAt(669, 8), Steps(8, 0));  // standing on the starting ground
    EXPECT_EQ(stepsHoldingFeetAt(306, 8), Steps(8, 0));  // just below the top zone
}

struct BottomZoneCase {
    double levelY;
    double after;
};

class BottomZoneTest : public ScrollZoneTest,
                       public ::testing::WithParamInterface<BottomZoneCase> {};

TEST_P(BottomZoneTest, FeetInTheZoneBringTheLevelBackSixPerTickWhileItIsAtLeast458) {
    build(GetParam().levelY, kBottomZone);
    tick();
    stepsHoldingFeetAt(700, 8);
    EXPECT_DOUBLE_EQ(level().y(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Positions, BottomZoneTest,
                         ::testing::Values(BottomZoneCase{458.95, 452.95},  // one step, no more
                                           BottomZoneCase{458, 452}, BottomZoneCase{457.99, 457.99},
                                           BottomZoneCase{470, 452},
                                           BottomZoneCase{1000, 952}),  // every tick, 8 × 6
                         [](const auto& test) { return std::to_string(test.index); });

// The zones where the root places them, with the real character and its fall.
class ScrollZonesInGameTest : public bw::testing::GameFixture {
protected:
    void SetUp() override {
        startUp();
        enterLevel("Level_1");
        tick(30);  // the character has come down onto the starting ground
    }

    double feetOnStage() { return find("playGame.player1").y() + find("playGame").y(); }
};

TEST_F(ScrollZonesInGameTest, CharacterOnTheStartingGroundLeavesTheViewAtTheStart) {
    EXPECT_EQ(find("playGame").y(), 458.95);
    tick(30);
    EXPECT_EQ(find("playGame").y(), 458.95);
}

TEST_F(ScrollZonesInGameTest, ViewFollowsACharacterHighUpUntilItsFeetAreBelowTheTopZone) {
    find("playGame.player1").setY(200 - find("playGame").y());
    tick(30);
    const double scrolled = find("playGame").y() - 458.95;
    EXPECT_GT(scrolled, 0);
    EXPECT_NEAR(std::remainder(scrolled, 12), 0, 1e-9);
    EXPECT_GE(feetOnStage() - 6, 300);
}

TEST_F(ScrollZonesInGameTest, ViewComesBackTowardACharacterDownAtTheBottom) {
    find("playGame").setY(500);  // the ground, and the feet on it, now reach into the zone
    tick(30);
    const double back = 500 - find("playGame").y();
    EXPECT_GT(back, 0);
    EXPECT_NEAR(std::remainder(back, 6), 0, 1e-9);
    EXPECT_LE(feetOnStage(), 676);
}

}  // namespace
}  // namespace bw::play::testing

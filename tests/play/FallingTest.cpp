#include "FallFixture.h"

namespace bw::play::testing {
namespace {

class FallingTest : public FallFixture {
protected:
    std::vector<double> drops(int ticks) {
        std::vector<double> result;
        for (int i = 0; i < ticks; ++i) {
            const double before = playerY();
            tick();
            result.push_back(playerY() - before);
        }
        return result;
    }
};

TEST_F(FallingTest, FreeFallDrops15151530EveryFourTicks) {
    build(100);
    tick();  // created with the level: frame 1's pass runs in the first tick
    EXPECT_EQ(playerY(), 115);
    EXPECT_EQ(drops(8), (std::vector<double>{15, 15, 15, 30, 15, 15, 15, 30}));
}

TEST_F(FallingTest, CharacterOnTheGroundStaysPutAndTheLandingSoundPlaysOnce) {
    build(380);
    tick(12);
    const double standing = playerY();
    EXPECT_EQ(drops(9), std::vector<double>(9, 0));
    EXPECT_EQ(playerY(), standing);
    EXPECT_EQ(landingSounds(), 1);
    EXPECT_EQ(find("PlayerInfoHolder.Jump").text(), "0");
    EXPECT_TRUE(find("gameButtons.jumpBtnControl").visible());
}

TEST_F(FallingTest, TwoOverlappingPlatformsLiftTheCharacterByTheGravityStepPerPass) {
    // Each landing lifts the feet 15 px before the next platform is tested, so both are met only
    // from the bottom of the 18 px window in which the feet touch a hit area.
    build(316, platformAt("Land1_1", 180, 300) + "," + platformAt("Land3_2", 180, 300));
    tick();
    EXPECT_EQ(playerY(), 301);
    EXPECT_EQ(find("playGame.floor1.Land1_1").currentFrame(), 6);
    EXPECT_EQ(find("playGame.floor1.Land3_2").currentFrame(), 6);
}

TEST_F(FallingTest, PlatformNeedsItsHitAreaAsWellAsItsBox) {
    // Feet inside the platform's box but below its 12 px top strip: no landing.
    build(340, platformAt("Land2_1", 180, 300));
    tick();
    EXPECT_EQ(playerY(), 355);
    EXPECT_NE(find("playGame.floor1.Land2_1").currentFrame(), 6);
}

TEST_F(FallingTest, PlatformsAndGroundPastTheBottomWallLeavePlay) {
    build(0, platformAt("Land10_2", 100, 1030) + "," + platformAt("Land4_1", 100, 500));
    tick();
    EXPECT_EQ(find("playGame.floor1.Land10_2").x(), Falling::kRetiredPlatformX);
    EXPECT_EQ(find("playGame.floor1.Land4_1").x(), 100);
    EXPECT_EQ(find("playGame.floor1.Land0").x(), 0);
    find("wallButtom").setY(420);
    tick();
    EXPECT_EQ(find("playGame.floor1.Land0").x(), Falling::kRetiredGroundX);
    EXPECT_EQ(find("playGame.floor1.Land4_1").x(), Falling::kRetiredPlatformX);
}

TEST_F(FallingTest, TopWallPushesTenPixelsBeforeGravity) {
    build(-50);
    tick();
    EXPECT_EQ(playerY(), -25);
    tick();
    EXPECT_EQ(playerY(), 0);
    tick();
    EXPECT_EQ(playerY(), 25);  // still touching: the box reaches 6 px above the feet
    tick();
    EXPECT_EQ(playerY(), 40);
}

TEST_F(FallingTest, StartFallDuringARunningLoopRestartsItWithAPassAtOnce) {
    build(0);
    tick(3);
    ASSERT_EQ(falling().currentFrame(), 3);
    const double before = playerY();
    falling().gotoAndStop("startFall");
    EXPECT_EQ(falling().currentFrame(), 1);
    EXPECT_TRUE(falling().playing());
    EXPECT_EQ(playerY(), before + 15);
}

TEST_F(FallingTest, StopFallHangsTheCharacterUntilStartFall) {
    build(0);
    tick(2);
    falling().gotoAndStop("stopFall");
    const double hanging = playerY();
    tick(6);
    EXPECT_EQ(playerY(), hanging);
    falling().gotoAndStop("startFall");
    EXPECT_EQ(playerY(), hanging + 15);
}

struct BottomWallCase {
    const char* name;
    int ticksBefore;  // ticks of free fall before the wall is moved onto the character
    int fallFrameAfter;
};

class BottomWallTest : public FallFixture, public ::testing::WithParamInterface<BottomWallCase> {};

TEST_P(BottomWallTest, TouchingTheBottomWallFailsTheLevelAndStopsTheFall) {
    build(0);
    tick(GetParam().ticksBefore);
    find("levelUP.levelUPMove").gotoAndPlay(6);
    find("wallButtom").setY(playerY() + 2);
    tick();
    EXPECT_EQ(find("playGame").currentFrame(), 11);  // "GameOver"
    EXPECT_FALSE(falling().playing());
    EXPECT_EQ(falling().currentFrame(), GetParam().fallFrameAfter);
    EXPECT_FALSE(find("levelUP.levelUPMove").playing());
}

// On frame 5 the pass's stop is undone by the go-to to frame 1, whose pass stops it again.
INSTANTIATE_TEST_SUITE_P(Frames, BottomWallTest,
                         ::testing::Values(BottomWallCase{"onFrame2", 1, 2},
                                           BottomWallCase{"onFrame5", 4, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

class OutOfSightTest : public FallingTest {
protected:
    static constexpr int kGameOver = 11;

    bool outOfSight() { return player().bounds()->top > Falling::kSightLine; }
    int levelFrame() { return find("playGame").currentFrame(); }
    /// Ticks until the fall stops with the level sent to "GameOver", at most `limit`. (The level
    /// of the fixture plays on through its frames by itself.)
    int ticksUntilFailed(int limit) {
        int ticks = 0;
        while (!(levelFrame() == kGameOver && !falling().playing()) && ticks < limit) {
            tick();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(OutOfSightTest, RestingWhollyBelowTheViewFailsTheLevelAfterOneSecond) {
    build(700);
    tick();
    find("playGame.floor1.Land0").setY(780);
    while (!outOfSight()) {
        tick();
    }
    // The pass of the next tick is the first to see it out of sight.
    EXPECT_EQ(ticksUntilFailed(100), Falling::kOutOfSightTicks + 1);
    EXPECT_FALSE(find("levelUP.levelUPMove").playing());
}

TEST_F(OutOfSightTest, ACharacterThatShowsOrComesBackInTimePlaysOn) {
    build(600);
    tick();
    find("playGame.floor1.Land0").setY(710);
    tick(10);
    ASSERT_FALSE(outOfSight()) << "standing with its head over the strip's edge";
    EXPECT_EQ(ticksUntilFailed(200), 200);

    find("playGame.floor1.Land0").setY(780);
    while (!outOfSight()) {
        tick();
    }
    tick(25);
    find("playGame.floor1.Land0").setY(710);
    player().setY(690);
    tick(5);
    ASSERT_FALSE(outOfSight());
    find("playGame.floor1.Land0").setY(780);
    while (!outOfSight()) {
        tick();
    }
    EXPECT_EQ(ticksUntilFailed(100), Falling::kOutOfSightTicks + 1)
        << "the second stretch out of sight counts afresh";
}

TEST_F(FallingTest, LandingOnTheFinalPlatformCompletesTheLevel) {
    build(290, R"({"name": "finalLand", "symbol": "Land", "x": 180, "y": 300})");
    tick();
    EXPECT_EQ(find("playGame").currentFrame(), 1);
    tick();
    EXPECT_EQ(find("playGame").currentFrame(), 6);  // "GameComplate"
    EXPECT_EQ(find("levelUP").currentFrame(), 11);  // "endStop"
    EXPECT_FALSE(find("levelUP").playing());
    EXPECT_EQ(find("playGame.player1.player1Controller").currentFrame(), 46);  // "levelComplate"
    EXPECT_FALSE(falling().playing());
    EXPECT_EQ(playerY(), 305);
    EXPECT_EQ(landingSounds(), 1);
}

}  // namespace
}  // namespace bw::play::testing

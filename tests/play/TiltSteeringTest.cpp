/*
 * Feeds accelerometer readings to the game controls and checks, tick by tick, where the character
 * ends up and which run command is given. A reading only takes effect on the next tick, which
 * shifts the character by -40 times the reading and takes the move back if it ends in a side wall.
 * The later tests send the controls to other frames, which registers or ends the steering while
 * readings keep arriving.
 */
#include "support/ControlsFixture.h"

namespace bw::testing {
namespace {

class TiltSteeringTest : public ControlsFixture {
protected:
    // The tests that place no character themselves count on it standing at x 240 after this.
    void SetUp() override { playLevel("0"); }
};

struct TiltCase {
    const char* name;
    double reading;
    double stepPerTick;
    const char* command;
};

class TiltReadingTest : public TiltSteeringTest, public ::testing::WithParamInterface<TiltCase> {};

// The sign is reversed: 0.5 gives -20 per tick, -0.25 gives +10. One reading serves all three
// ticks, so it stays in force until another replaces it.
TEST_P(TiltReadingTest, EveryTickMovesByFortyTimesTheReadingAndPicksTheRun) {
    const auto& c = GetParam();
    m_platform.accelerometer().emit(c.reading);
    double expected = player().x();
    for (int t = 1; t <= 3; ++t) {
        tick();
        expected += c.stepPerTick;
        EXPECT_DOUBLE_EQ(player().x(), expected) << "tick " << t;
        EXPECT_EQ(takeCommand(), c.command) << "tick " << t;
    }
}

// The left run needs a reading above 0.1. At 0.05 and at exactly 0.1 the character already drifts
// left, by 2 and 4, yet the command is still moveRight.
INSTANTIATE_TEST_SUITE_P(Readings, TiltReadingTest,
                         ::testing::Values(TiltCase{"slightLeftTilt", 0.05, -2, "moveRight"},
                                           TiltCase{"atTheRunThreshold", 0.1, -4, "moveRight"},
                                           TiltCase{"leftTilt", 0.5, -20, "moveLeft"},
                                           TiltCase{"level", 0, 0, "moveRight"},
                                           TiltCase{"rightTilt", -0.25, 10, "moveRight"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TiltSteeringTest, WithoutAReadingTheCharacterStaysAndTheRunIsToTheRight) {
    for (int t = 1; t <= 3; ++t) {
        tick();
        EXPECT_EQ(player().x(), 240) << "tick " << t;
        EXPECT_EQ(takeCommand(), "moveRight") << "tick " << t;
    }
}

// Readings replace each other and do not add up: 240 - 40 × 0.25 = 230, where the sum of both
// would give 210.
TEST_F(TiltSteeringTest, TheLastReadingBeforeATickCounts) {
    m_platform.accelerometer().emit(0.5);
    m_platform.accelerometer().emit(0.25);
    tick();
    EXPECT_DOUBLE_EQ(player().x(), 230);
}

struct WallCase {
    const char* name;
    double startX;
    double reading;
    double endX;
};

class TiltWallTest : public TiltSteeringTest, public ::testing::WithParamInterface<WallCase> {};

// Example: from 455 a reading of -0.5 leads to 475, where the body would span 455 to 495 and reach
// into the wall at 480, so x returns to 455. Three ticks show that the refused moves do not build
// up.
TEST_P(TiltWallTest, AMoveThatEndsInASideWallIsTakenBack) {
    const auto& c = GetParam();
    player().setX(c.startX);
    m_platform.accelerometer().emit(c.reading);
    for (int t = 1; t <= 3; ++t) {
        tick();
        EXPECT_DOUBLE_EQ(player().x(), c.endX) << "tick " << t;
    }
}

// The body spans x - 20 to x + 20; wallLeft covers up to 0, wallRight from 480.
INSTANTIATE_TEST_SUITE_P(
    Walls, TiltWallTest,
    ::testing::Values(WallCase{"againstTheRightWall", 470, -0.5, 470},
                      WallCase{"intoTheRightWall", 455, -0.5, 455},
                      WallCase{"intoTheLeftWall", 25, 0.5, 25},
                      // already inside: a move that does not clear the wall is taken back too
                      WallCase{"insideTheLeftWallTiltingOut", -10, -0.5, -10},
                      WallCase{"insideTheLeftWallTiltingIn", -10, 0.25, -10}),
    [](const auto& test) { return std::string(test.param.name); });

// Starts inside the left wall, with the body from -10 to 30. The move of +30 puts it at 20 to 60,
// clear of the wall, so it stands.
TEST_F(TiltSteeringTest, AMoveThatClearsTheWallIsKept) {
    player().setX(10);
    m_platform.accelerometer().emit(-0.75);
    tick();
    EXPECT_DOUBLE_EQ(player().x(), 40);
}

// Only the command is held back while the field is "1"; the move of -20 per tick goes on, from 240
// to 220 to 200.
TEST_F(TiltSteeringTest, DuringAJumpTheCharacterMovesButNoRunIsCommanded) {
    field("JumpRL").setText("1");
    m_platform.accelerometer().emit(0.5);
    tick();
    EXPECT_DOUBLE_EQ(player().x(), 220);
    EXPECT_EQ(takeCommand(), "");
    field("JumpRL").setText("0");
    tick();
    EXPECT_DOUBLE_EQ(player().x(), 200);
    EXPECT_EQ(takeCommand(), "moveLeft");
}

// Steering registered twice would move the character by 20 per tick instead of 10.
TEST_F(TiltSteeringTest, DeviceMoveSentAgainLeavesOneSteeringPerTick) {
    m_platform.accelerometer().emit(0.25);
    controls().gotoAndStop("DeviceMove");
    // The next-level button restarts the controls and sends them to "DeviceMove" in one go,
    // entering frame 5 again while the steering is still registered.
    controls().gotoAndPlay(1);
    controls().gotoAndStop("DeviceMove");
    EXPECT_EQ(controls().currentFrame(), 5);
    for (int t = 1; t <= 3; ++t) {
        tick();
        EXPECT_DOUBLE_EQ(player().x(), 240 - 10 * t) << "tick " << t;
    }
}

TEST_F(TiltSteeringTest, EndDeviceMoveStopsTheSteeringButKeepsTheReadingsComing) {
    m_platform.accelerometer().emit(0.25);
    tick();
    EXPECT_DOUBLE_EQ(player().x(), 230);
    controls().gotoAndStop("EndDeviceMove");
    EXPECT_EQ(controls().currentFrame(), 6);
    // Arrives while the steering is off, and still decides the first move after it resumes: 230 +
    // 40 × 0.5 = 250.
    m_platform.accelerometer().emit(-0.5);
    tick(3);
    EXPECT_DOUBLE_EQ(player().x(), 230);
    EXPECT_EQ(takeCommand(), "");
    controls().gotoAndStop("DeviceMove");
    tick();
    EXPECT_DOUBLE_EQ(player().x(), 250);
}

TEST_F(TiltSteeringTest, ARestartSteersOnUntilFrameFourIsEntered) {
    m_platform.accelerometer().emit(0.25);
    field("ControllerSwitch").setText("1");
    controls().gotoAndPlay(1);
    tick(2);  // frames 2 and 3
    EXPECT_DOUBLE_EQ(player().x(), 220);
    tick();  // frame 4 ends the steering before the tick's handlers run
    EXPECT_EQ(controls().currentFrame(), 4);
    EXPECT_DOUBLE_EQ(player().x(), 220);
    tick();
    EXPECT_DOUBLE_EQ(player().x(), 220);
}

}  // namespace
}  // namespace bw::testing

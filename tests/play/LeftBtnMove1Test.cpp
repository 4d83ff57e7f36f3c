/*
 * Checks the left and right run buttons from press to release. A press sets the held field of its
 * side, clears the other, sends a run command to the character and starts a driver clip that moves
 * the player in steps of 12 pixels; a release sends the driver to its idle frame 5 and the run
 * animation to its end. Both sides share one set of tests through RunSide, which holds the paths
 * and names of a side together with those of its opposite.
 */
#include <tuple>

#include "support/ControlsFixture.h"

namespace bw::testing {
namespace {

using runtime::InputEvent;

/// One side of the run buttons and its mirror.
struct RunSide {
    // Used only to build the test names.
    const char* name;
    // The clip around the button. Hiding it blocks the button, and its anchor is the key under
    // which the stage release handler is kept.
    const char* group;
    const char* button;
    // The clip that moves the player: it idles on frame 5 and loops from frame 6 while the button
    // is held.
    const char* driver;
    const char* otherButton;
    const char* otherDriver;
    // Path of a text field read through field(). It has the same text as run, which is instead
    // looked up as a child of the controller.
    const char* held;
    const char* otherHeld;
    const char* command;
    const char* run;  // the controller's run animation of this side
    // Sign of the x axis for this side, so that distances count as positive on both.
    double direction;
};

const RunSide kLeft{"left",
                    "gameButtons.runLeftbtn",
                    "gameButtons.runLeftbtn.RunLeft",
                    "gameButtons.movingLeft",
                    "gameButtons.runRightbtn.RunRight",
                    "gameButtons.movingRight",
                    "leftMove",
                    "rightMove",
                    "moveLeft",
                    "leftMove",
                    -1};
// Must stay the exact mirror of kLeft: each other... member here is the plain member there, or the
// hand-over test checks the wrong clips.
const RunSide kRight{"right",
                     "gameButtons.runRightbtn",
                     "gameButtons.runRightbtn.RunRight",
                     "gameButtons.movingRight",
                     "gameButtons.runLeftbtn.RunLeft",
                     "gameButtons.movingLeft",
                     "rightMove",
                     "leftMove",
                     "moveRight",
                     "rightMove",
                     1};

class RunButtonTest : public ControlsFixture {
protected:
    void SetUp() override { playLevel("1"); }
    /// How far the character has run from its start, in the direction of `side`.
    double runDistance(const RunSide& side) { return (player().x() - 240) * side.direction; }
};

class RunPressTest : public RunButtonTest,
                     public ::testing::WithParamInterface<std::tuple<RunSide, InputEvent>> {};

TEST_P(RunPressTest, AHeldButtonRunsTwelvePixelsOnFiveTicksOfEverySix) {
    const auto& [side, event] = GetParam();
    EXPECT_TRUE(stage().touchPointMode());
    input(side.button, event);
    EXPECT_EQ(takeCommand(), side.command);
    EXPECT_EQ(field(side.held).text(), "1");
    EXPECT_EQ(field(side.otherHeld).text(), "0");
    EXPECT_EQ(find(side.driver).currentFrame(), 6);

    // The first step comes two ticks after the press; the tick that enters frame 12 steps and
    // returns to frame 6.
    constexpr double kAfterTick[] = {0, 12, 24, 36, 48, 60, 60, 72, 84, 96, 108, 120};
    for (int t = 1; t <= 12; ++t) {
        tick();
        EXPECT_DOUBLE_EQ(runDistance(side), kAfterTick[t - 1]) << "tick " << t;
    }
    EXPECT_EQ(find(side.driver).currentFrame(), 6);
    EXPECT_EQ(field(side.held).text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Sides, RunPressTest,
                         ::testing::Combine(::testing::Values(kLeft, kRight),
                                            ::testing::Values(InputEvent::MouseDown,
                                                              InputEvent::TouchBegin)),
                         [](const auto& test) {
                             // Gives names such as leftMouse and rightTouch; googletest accepts
                             // only unique names made of letters and digits.
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) == InputEvent::MouseDown ? "Mouse"
                                                                                      : "Touch");
                         });

class RunReleaseTest : public RunButtonTest,
                       public ::testing::WithParamInterface<std::tuple<RunSide, InputEvent>> {};

TEST_P(RunReleaseTest, AReleaseOnTheButtonEndsTheRunAndTheMove) {
    const auto& [side, event] = GetParam();
    // The press is a touch in every row, as only the kind of release varies here.
    input(side.button, InputEvent::TouchBegin);
    tick(3);
    // The reference is taken before the release, because the checks below are about this same run
    // clip playing out its end.
    const auto run = controller()[side.run];
    ASSERT_TRUE(run);
    input(side.button, event);
    EXPECT_EQ(run.currentFrame(), kEndRunFrame);
    EXPECT_TRUE(run.playing());
    EXPECT_EQ(find(side.driver).currentFrame(), 5);
    EXPECT_FALSE(find(side.driver).playing());
    EXPECT_EQ(field(side.held).text(), "0");
    // The run animation still plays after the release, but the player must not move any further.
    const double stopped = player().x();
    tick(6);
    EXPECT_EQ(player().x(), stopped);
}

INSTANTIATE_TEST_SUITE_P(Sides, RunReleaseTest,
                         ::testing::Combine(::testing::Values(kLeft, kRight),
                                            ::testing::Values(InputEvent::MouseUp,
                                                              InputEvent::TouchEnd)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) == InputEvent::MouseUp ? "Mouse"
                                                                                    : "Touch");
                         });

class RunSideTest : public RunButtonTest, public ::testing::WithParamInterface<RunSide> {};

TEST_P(RunSideTest, TheOppositePressHandsTheMoveOver) {
    const auto& side = GetParam();
    input(side.button, InputEvent::TouchBegin);
    tick(4);
    // Four ticks after the press give 0, 12, 24 and 36.
    EXPECT_DOUBLE_EQ(runDistance(side), 36);
    input(side.otherButton, InputEvent::TouchBegin);
    EXPECT_EQ(find(side.driver).currentFrame(), 5);
    EXPECT_FALSE(find(side.driver).playing());
    EXPECT_EQ(find(side.otherDriver).currentFrame(), 6);
    EXPECT_TRUE(find(side.otherDriver).playing());
    EXPECT_EQ(field(side.held).text(), "0");
    EXPECT_EQ(field(side.otherHeld).text(), "1");
    tick(3);
    // The other driver starts its own round: three ticks give 0, 12 and 24 the other way, so 36 -
    // 24 = 12 remains.
    EXPECT_DOUBLE_EQ(runDistance(side), 12);
}

TEST_P(RunSideTest, LiftingTheFingerAnywhereEndsTheMoveEvenDuringAJump) {
    const auto& side = GetParam();
    // It has to be a mouse press, because a touch sets up no watch on the stage release.
    input(side.button, InputEvent::MouseDown);
    tick(3);
    // Set after the press, so the run was commanded normally and only the release falls into the
    // jump. Unlike a release on the button, this one still ends the run animation.
    field("JumpRL").setText("1");
    const auto run = controller()[side.run];
    ASSERT_TRUE(run);
    stage().stageMouseUp();
    EXPECT_EQ(run.currentFrame(), kEndRunFrame);
    EXPECT_EQ(find(side.driver).currentFrame(), 5);
    EXPECT_EQ(field(side.held).text(), "0");
    // The handler has to be gone once it has served, or a later release elsewhere would act for a
    // button that is no longer held.
    EXPECT_FALSE(stage().mouseUpHandlers().contains(find(side.group).get()->anchor(), "mouseUp"));
}

TEST_P(RunSideTest, OnlyAMouseDownWatchesTheStageRelease) {
    const auto& side = GetParam();
    input(side.button, InputEvent::TouchBegin);
    stage().stageMouseUp();
    // The driver is still on its first moving frame, so the stage release went unnoticed and the
    // run carries on.
    EXPECT_EQ(find(side.driver).currentFrame(), 6);
    tick(2);
    EXPECT_DOUBLE_EQ(runDistance(side), 12);
}

TEST_P(RunSideTest, DuringAJumpThePressMovesButCommandsNoRunAndTheReleaseNoEnd) {
    const auto& side = GetParam();
    field("JumpRL").setText("1");
    input(side.button, InputEvent::TouchBegin);
    EXPECT_EQ(takeCommand(), "");
    EXPECT_EQ(field(side.held).text(), "1");
    tick(2);
    EXPECT_DOUBLE_EQ(runDistance(side), 12);

    // The press sent no command, so the controller is put on the run by hand to give the release
    // an animation it could wrongly end.
    controller().gotoAndStop(side.command);
    const auto run = controller()[side.run];
    ASSERT_TRUE(run);
    const int runFrame = run.currentFrame();
    input(side.button, InputEvent::TouchEnd);
    EXPECT_EQ(run.currentFrame(), runFrame);
    // The driver stops all the same: a jump holds back only the animation commands, not the
    // movement.
    EXPECT_EQ(find(side.driver).currentFrame(), 5);
}

TEST_P(RunSideTest, AHiddenButtonTakesNoInput) {
    const auto& side = GetParam();
    find(side.group).setVisible(false);
    input(side.button, InputEvent::TouchBegin);
    // Both kinds of press are tried, since each reaches the button as its own event.
    input(side.button, InputEvent::MouseDown);
    tick(3);
    EXPECT_EQ(takeCommand(), "");
    EXPECT_EQ(field(side.held).text(), "0");
    EXPECT_EQ(find(side.driver).currentFrame(), 5);
    EXPECT_EQ(player().x(), 240);
}

TEST_P(RunSideTest, ASteppingRunIsTakenBackAtTheSideWall) {
    const auto& side = GetParam();
    // Two steps from touching the wall: the third would overlap it and is taken back.
    player().setX(240 + side.direction * 196);
    input(side.button, InputEvent::TouchBegin);
    tick(6);
    // From 196 the steps reach 208 and 220. The one to 232 overlaps the wall and is undone, and so
    // are the later ones in these six ticks, which would otherwise end at 256.
    EXPECT_DOUBLE_EQ(runDistance(side), 220);
}

INSTANTIATE_TEST_SUITE_P(Sides, RunSideTest, ::testing::Values(kLeft, kRight),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::testing

/*
 * Drives the character's controller through the labelled stretches of its timeline and checks the
 * frame, the child animation and the flags that each entry leaves behind. Every test calls start()
 * first, so it begins with the controller at rest on frame 5, and then jumps with gotoAndPlay().
 * Expectations that follow without a tick require the entry frame's work to be finished inside
 * that call. The fixture's jump box ties the tests together: it counts lifts in m_lifts and sets
 * Jump to 1, which decides whether a later jump may lift.
 */
#include <string>

#include "play/CharacterFixture.h"

namespace bw::testing {
namespace {

class CharacterControllerTest : public CharacterFixture {};

// Frames count from 1 and a stretch is five frames long, so rest is first + 4: moveJump enters on
// 16 and stops on 20.
struct StretchCase {
    const char* label;
    int first;
    int rest;
    const char* animation;  ///< the child placed on the stretch, empty for none
};

class ControllerStretchTest : public CharacterFixture,
                              public ::testing::WithParamInterface<StretchCase> {};

TEST_P(ControllerStretchTest, LabelEntersItsStretchAndRestsOnItsLastFrame) {
    const StretchCase& stretch = GetParam();
    start();
    ASSERT_EQ(controller().currentFrame(), 5);
    ASSERT_FALSE(controller().playing());
    forceRandom(0.95);  // the jump animation of 22 frames, still running after six ticks
    controller().gotoAndPlay(stretch.label);
    EXPECT_EQ(controller().currentFrame(), stretch.first);
    tick(3);
    EXPECT_EQ(controller().currentFrame(), stretch.first + 3);
    EXPECT_TRUE(controller().playing());
    // The fourth tick after the entry reaches the last frame, for example 6 + 4 = 10 for moveLeft;
    // the two ticks after it show that the clip does not run on into the next stretch.
    tick();
    EXPECT_EQ(controller().currentFrame(), stretch.rest);
    EXPECT_FALSE(controller().playing());
    tick(2);
    EXPECT_EQ(controller().currentFrame(), stretch.rest);
    // The pointer is dereferenced here, so a row without a child must use an empty string and not
    // a null pointer.
    if (*stretch.animation != '\0') {
        EXPECT_TRUE(controller()[stretch.animation]);
    }
}

INSTANTIATE_TEST_SUITE_P(Labels, ControllerStretchTest,
                         ::testing::Values(StretchCase{"stance", 1, 5, ""},
                                           StretchCase{"moveLeft", 6, 10, "leftMove"},
                                           StretchCase{"moveRight", 11, 15, "rightMove"},
                                           StretchCase{"moveJump", 16, 20, "jumping"},
                                           StretchCase{"moveFly", 21, 25, "flying"},
                                           StretchCase{"moveLeft2", 26, 30, ""},
                                           StretchCase{"moveRight2", 31, 35, ""},
                                           StretchCase{"moveLanding", 36, 40, "landing"},
                                           StretchCase{"levelComplate", 41, 45, "winning"}),
                         [](const auto& test) { return std::string(test.param.label); });

// The detour through moveLeft2 takes the controller off its standing pose, and both flags are set
// only after it, so the zeros can come only from entering stance. No tick runs in between.
TEST_F(CharacterControllerTest, StandingClearsTheHeldRuns) {
    start();
    controller().gotoAndPlay("moveLeft2");
    field("leftMove").setText("1");
    field("rightMove").setText("1");
    controller().gotoAndPlay("stance");
    EXPECT_EQ(field("leftMove").text(), "0");
    EXPECT_EQ(field("rightMove").text(), "0");
}

// Jump is compared by its numeric value and not by its spelling: "0.0" still lifts, while "up",
// which is no number, does not.
struct LiftCase {
    const char* jump;
    bool lifts;
};

class MoveJumpTest : public CharacterFixture, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(MoveJumpTest, StartsTheAnimationAndLiftsOnlyWhileJumpReadsZero) {
    start();
    ASSERT_EQ(JumpLift().currentFrame(), 5);
    field("Jump").setText(GetParam().jump);
    field("JumpRL").setText("0");
    // The forced value picks the animation: 0.35 shows frame 4 of jumping, which holds moveUp4,
    // just as 0.75 gives frame 8 in the next test.
    forceRandom(0.35);
    controller().gotoAndPlay("moveJump");

    EXPECT_EQ(controller().currentFrame(), 16);
    EXPECT_EQ(field("JumpRL").text(), "1");
    EXPECT_FALSE(jumpButton().visible());
    EXPECT_EQ(soundBox().currentFrame(), 6);
    EXPECT_FALSE(soundBox().playing());
    EXPECT_EQ(controller()["jumping"].currentFrame(), 4);
    EXPECT_TRUE(controller()["jumping"]["moveUp4"]);
    // Only the lift depends on Jump. The expectations above hold for every row, so a refused lift
    // still starts the animation, hides the button and sets JumpRL.
    EXPECT_EQ(m_lifts, GetParam().lifts ? 1 : 0);
    EXPECT_EQ(JumpLift().currentFrame(), GetParam().lifts ? 6 : 5);
    EXPECT_EQ(JumpLift().playing(), GetParam().lifts);
}

// Tests are named by index because texts such as "0.0" are not valid in a GoogleTest name, which
// takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(JumpFlag, MoveJumpTest,
                         ::testing::Values(LiftCase{"0", true}, LiftCase{"", true},
                                           LiftCase{"0.0", true}, LiftCase{"1", false},
                                           LiftCase{"up", false}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST_F(CharacterControllerTest, SecondMoveJumpDuringALiftRestartsOnlyTheAnimation) {
    start();
    // Two values are queued, one for each moveJump, so that the second entry picks a different
    // animation and the replacement can be seen.
    m_platform.random().force({0.35, 0.75});
    controller().gotoAndPlay("moveJump");
    const runtime::Ref firstAnimation = controller()["jumping"]["moveUp4"];
    ASSERT_TRUE(firstAnimation);
    tick(3);
    ASSERT_EQ(field("Jump").text(), "1");
    ASSERT_EQ(JumpLift().currentFrame(), 9);
    // These three are put back by hand so that the checks below prove the second entry writes them
    // again, rather than finding what the first one left.
    field("JumpRL").setText("0");
    jumpButton().setVisible(true);
    soundBox().gotoAndStop(5);

    controller().gotoAndPlay("moveJump");
    // Jump is still 1 from the first lift, so the running lift is neither counted again nor sent
    // back to frame 6; it stays on 9, which is 6 plus three ticks.
    EXPECT_EQ(m_lifts, 1);
    EXPECT_EQ(JumpLift().currentFrame(), 9);
    // A Ref tests false once its clip is gone, so the first animation was removed and not merely
    // hidden.
    EXPECT_FALSE(firstAnimation);
    EXPECT_EQ(controller()["jumping"].currentFrame(), 8);
    EXPECT_EQ(controller()["jumping"]["moveUp8"].currentFrame(), 1);
    EXPECT_EQ(field("JumpRL").text(), "1");
    EXPECT_FALSE(jumpButton().visible());
    EXPECT_EQ(soundBox().currentFrame(), 6);
}

TEST_F(CharacterControllerTest, FlyingLiftsWhateverJumpHoldsAndEndsInTheJump) {
    start();
    // With Jump at 1 a moveJump would not lift, so the lift counted below shows that flying does
    // not consult the flag.
    field("Jump").setText("1");
    field("JumpRL").setText("0");
    controller().gotoAndPlay("moveFly");
    EXPECT_EQ(m_lifts, 1);
    EXPECT_EQ(JumpLift().currentFrame(), 6);
    EXPECT_EQ(field("JumpRL").text(), "0");
    // The controller reaches its rest frame 25 after four ticks, but the flying child plays on: 1
    // + 14 = 15. The next tick moves the controller to frame 16, the start of moveJump.
    tick(14);
    EXPECT_EQ(controller().currentFrame(), 25);
    EXPECT_EQ(controller()["flying"].currentFrame(), 15);
    tick();
    EXPECT_EQ(controller().currentFrame(), 16);
    EXPECT_TRUE(controller().playing());
    EXPECT_FALSE(controller()["flying"]);
    EXPECT_EQ(field("JumpRL").text(), "1");
    EXPECT_EQ(m_lifts, 1);  // the lift already under way set Jump to 1
}

struct LowerCase {
    const char* label;
    const char* jumpRLAfter;
};

class SoundBoxLoweredTest : public CharacterFixture,
                            public ::testing::WithParamInterface<LowerCase> {};

TEST_P(SoundBoxLoweredTest, StretchLowersTheLandingSoundBox) {
    start();
    // Entering the jump first raises the sound box to frame 6 and sets JumpRL to 1, so both have a
    // state that the second stretch can visibly change or leave alone.
    controller().gotoAndPlay("moveJump");
    ASSERT_EQ(soundBox().currentFrame(), 6);
    ASSERT_EQ(field("JumpRL").text(), "1");
    controller().gotoAndPlay(GetParam().label);
    EXPECT_EQ(soundBox().currentFrame(), 5);
    EXPECT_FALSE(soundBox().playing());
    EXPECT_EQ(field("JumpRL").text(), GetParam().jumpRLAfter);
}

// Both stretches lower the box, but only moveLanding clears JumpRL; levelComplate leaves the 1
// from the jump.
INSTANTIATE_TEST_SUITE_P(Stretches, SoundBoxLoweredTest,
                         ::testing::Values(LowerCase{"moveLanding", "0"},
                                           LowerCase{"levelComplate", "1"}),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace bw::testing

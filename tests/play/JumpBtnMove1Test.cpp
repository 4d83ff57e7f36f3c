/*
 * Presses the two jump buttons and checks what reaches the game. Each test enters a level with
 * playLevel, whose mode decides which button is shown: jumpBtnControl for "1", jumpFullControl for
 * "0". Input then goes to a button path, and the result is read from the pending command and from
 * the frame of the sound-effects clip.
 */
#include "support/ControlsFixture.h"

namespace bw::testing {
namespace {

using runtime::InputEvent;

constexpr int kJumpHardFrame = 16;

struct JumpCase {
    const char* name;
    const char* mode;
    const char* button;
    InputEvent event;
};

class JumpPressTest : public ControlsFixture, public ::testing::WithParamInterface<JumpCase> {
protected:
    runtime::Ref effects() { return field("myGameSound.gameEffects"); }
};

TEST_P(JumpPressTest, APressSendsMoveJumpAndTheHardJumpEffectWhateverJumpHolds) {
    const auto& c = GetParam();
    playLevel(c.mode);
    // Jump is already "1" here, so a press that waited for it to be cleared would send nothing and
    // fail.
    field("Jump").setText("1");
    input(c.button, c.event);
    EXPECT_EQ(takeCommand(), "moveJump");
    EXPECT_EQ(effects().currentFrame(), kJumpHardFrame);
    EXPECT_TRUE(stage().touchPointMode());
}

TEST_P(JumpPressTest, AHiddenJumpButtonTakesNoInput) {
    const auto& c = GetParam();
    playLevel(c.mode);
    find(c.button).setVisible(false);
    // Taken before the input, so the check needs no knowledge of the frame on which the effects
    // clip rests.
    const int effectsFrame = effects().currentFrame();
    input(c.button, c.event);
    EXPECT_EQ(takeCommand(), "");
    EXPECT_EQ(effects().currentFrame(), effectsFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, JumpPressTest,
    ::testing::Values(
        JumpCase{"buttonClick", "1", "gameButtons.jumpBtnControl.jumpBtn", InputEvent::Click},
        JumpCase{"buttonTouch", "1", "gameButtons.jumpBtnControl.jumpBtn", InputEvent::TouchBegin},
        JumpCase{"fullScreenClick", "0", "gameButtons.jumpFullControl.jumpBtn", InputEvent::Click},
        JumpCase{"fullScreenTouch", "0", "gameButtons.jumpFullControl.jumpBtn",
                 InputEvent::TouchBegin}),
    [](const auto& test) { return std::string(test.param.name); });

class JumpControlTest : public ControlsFixture {};

TEST_F(JumpControlTest, TheJumpButtonOfTheOtherModeIsHiddenWithItsGroup) {
    playLevel("0");
    // The button itself is left alone; the mode hides its group, and that must be enough to block
    // the click.
    input("gameButtons.jumpBtnControl.jumpBtn", InputEvent::Click);
    EXPECT_EQ(takeCommand(), "");
}

TEST_F(JumpControlTest, TheFullScreenJumpCoversThePlayAreaAboveTheAdvertStrip) {
    playLevel("0");
    const auto* button = find("gameButtons.jumpFullControl.jumpBtn").get();
    EXPECT_EQ(stage().pressableAt(240, 400), button);
    EXPECT_EQ(stage().pressableAt(2, 716), button);
    // Together with the hit at y 716, this puts the lower edge of the button between 716 and 730.
    EXPECT_NE(stage().pressableAt(240, 730), button);
}

}  // namespace
}  // namespace bw::testing

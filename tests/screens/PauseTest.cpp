/*
 * Checks what the pause button does to a running level: what it hides and halts, which events it
 * answers and how early it can be pressed. The tests enter Level_3, press the button and read the
 * frames and visibility of the clips around it.
 */
#include "screens/ResultsFixture.h"

namespace bw::testing {
namespace {

using runtime::InputEvent;

class PauseTest : public ResultsFixture {
protected:
    static constexpr const char* kButton = "GameResults.pauseButton.SelectBtn";
};

TEST_F(PauseTest, AClickFreezesTheCharacterHidesTheControlsAndBringsUpThePause) {
    startUp();
    playLevel("Level_3");
    // Set playing from beyond frame 5, so that finding it stopped on 5 must come from the press.
    find("gameButtons.movingLeft").gotoAndPlay(6);
    forget();
    press(kButton, InputEvent::Click);
    for (const char* group : {"runLeftbtn", "jumpBtnControl", "runRightbtn"}) {
        EXPECT_FALSE(find(std::string("gameButtons.") + group).visible()) << group;
    }
    EXPECT_FALSE(find("playGame.player1").visible());
    EXPECT_EQ(find("gameButtons.movingLeft").currentFrame(), 5);
    EXPECT_FALSE(find("gameButtons.movingLeft").playing());
    EXPECT_FALSE(find("playGame.player1.falling").playing());
    EXPECT_EQ(find("GameResults").currentFrame(), 16);
    EXPECT_TRUE(find("GameResults.gamePause"));
    EXPECT_FALSE(find(kButton));
    EXPECT_EQ(audio(), std::vector<std::string>{"stopall"});
    // Pausing does not raise the halt flag, whereas retrying or leaving a level does (see
    // ButtonTest::run()).
    EXPECT_EQ(field("stopAll1").text(), "0");
    // Four ticks take the overlay from 16 to 20 and the new pause screen from 1 to 5, where its
    // buttons arm.
    tick(kPauseRests);
    EXPECT_EQ(find("GameResults.gamePause").currentFrame(), 5);
    EXPECT_EQ(find("GameResults").currentFrame(), 20);
}

TEST_F(PauseTest, AnswersClicksOnly) {
    startUp();
    playLevel("Level_3");
    tick();
    for (auto event : {InputEvent::TouchBegin, InputEvent::TouchEnd, InputEvent::MouseDown,
                       InputEvent::MouseUp}) {
        press(kButton, event);
    }
    EXPECT_EQ(find("GameResults").currentFrame(), 5);
    EXPECT_TRUE(find("playGame.player1").visible());
    EXPECT_TRUE(find("playGame.player1.falling").playing());
    EXPECT_TRUE(find("gameButtons.runLeftbtn").visible());
}

// Goes to the level label directly, because playLevel() would tick until the level rests and so
// miss its first moment.
TEST_F(PauseTest, TheButtonIsThereFromTheLevelsFirstTickInTiltModeToo) {
    startUp();
    field("ControllerSwitch").setText("0");
    stage().root()->gotoAndStop("Level_3");
    EXPECT_TRUE(find(kButton));
    press(kButton, InputEvent::Click);
    EXPECT_EQ(find("GameResults").currentFrame(), 16);
}

}  // namespace
}  // namespace bw::testing

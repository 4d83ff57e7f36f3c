/*
 * Checks the three ways out of the pause screen: SelectBtn1 resumes, SelectBtn2 starts the level
 * again and SelectBtn3 exits. The single tests follow resume and retry through the character, the
 * controls, the height text and the auto-scroll, while the last suite hands a table of cases to
 * the fixture's shared run(). Resuming sends the overlay back to frame 1 and the parts come back
 * on later frames, so the tick counts are part of what is checked.
 */
#include "screens/ResultsFixture.h"

namespace bw::testing {
namespace {

using runtime::InputEvent;

class GamePauseTest : public ResultsFixture {
protected:
    static constexpr const char* kResume = "GameResults.gamePause.SelectBtn1";
};

TEST_F(GamePauseTest, ResumeBringsTheCharacterBackWithTheMusicFromItsStart) {
    startUp();
    playLevel("Level_3");
    pause();
    EXPECT_FALSE(find("ScoreDistance.distanceCal").playing());
    EXPECT_TRUE(stage().touchPointMode());
    // Any height other than 1020.3 would do; it lets the check below prove that resuming puts the
    // wall back.
    find("wallButtom").setY(500);
    forget();
    press(kResume, InputEvent::TouchBegin);
    press(kResume, InputEvent::Click);  // the same press, once the finger lifts
    // Two presses but a single "stopall": the touch has already taken the pause screen away, so
    // the click that follows has no button to act on.
    EXPECT_EQ(audio(), std::vector<std::string>{"stopall"});
    EXPECT_EQ(commandsTo("allMusic"), std::vector<std::string>{"msxPlayMusic"});
    EXPECT_EQ(find("wallButtom").y(), 1020.3);
    EXPECT_TRUE(find("playGame.player1").visible());
    EXPECT_EQ(find("playGame.player1.falling").currentFrame(), 1);
    EXPECT_TRUE(find("playGame.player1.falling").playing());
    EXPECT_EQ(find("GameResults").currentFrame(), 1);
    EXPECT_FALSE(find("GameResults.gamePause"));
    EXPECT_FALSE(find("GameResults.stageBGNumber").visible());
    // The controls start afresh: all hidden, then the chosen mode's on their frame 4.
    EXPECT_EQ(find("gameButtons").currentFrame(), 1);
    EXPECT_FALSE(find("gameButtons.runLeftbtn").visible());
    tick(3);
    EXPECT_TRUE(find("gameButtons.runLeftbtn").visible());
    EXPECT_TRUE(find("gameButtons.jumpBtnControl").visible());
    EXPECT_TRUE(find("gameButtons.runRightbtn").visible());
    EXPECT_EQ(field("stopAll1").text(), "0");
}

TEST_F(GamePauseTest, TheHeightStaysWhileThePauseRestsAndRunsAgainAfterResume) {
    startUp();
    playLevel("Level_3");
    const auto height = find("ScoreDistance.Score");
    pause();
    const std::string frozen = height.text();
    // A running meter would turn this shift of 200 into a new height, so an unchanged text shows
    // that the meter is at rest.
    find("playGame").setY(find("playGame").y() + 200);
    tick(10);
    EXPECT_EQ(height.text(), frozen);
    press(kResume, InputEvent::Click);
    tick(4);  // the overlay's frame 5 lets the height meter run again
    // Frame 1 plus four ticks is frame 5. The meter is playing from here but has not written yet,
    // so the text changes only with the next tick.
    EXPECT_EQ(height.text(), frozen);
    EXPECT_TRUE(find("ScoreDistance.distanceCal").playing());
    tick();
    EXPECT_NE(height.text(), frozen);
    EXPECT_TRUE(height.atLeast(1));
}

TEST_F(GamePauseTest, TheAutoScrollStaysAtRestAfterResume) {
    startUp();
    // The counter is set to match the level played, the one here in which the auto-scroll is
    // already moving before the pause.
    field("Levels").setText("23");
    playLevel("Level_23");
    const auto autoScroll = find("levelUP.levelUPMove");
    EXPECT_TRUE(autoScroll.playing());
    pause();
    EXPECT_EQ(autoScroll.currentFrame(), 5);
    press(kResume, InputEvent::Click);
    // Read after the press, so that the comparison covers just the ten ticks in which a revived
    // auto-scroll would move the level.
    const double y = find("playGame").y();
    tick(10);
    EXPECT_EQ(autoScroll.currentFrame(), 5);
    EXPECT_FALSE(autoScroll.playing());
    EXPECT_EQ(find("playGame").y(), y);
}

TEST_F(GamePauseTest, RetryStartsTheLevelAgainFromItsFirstFrame) {
    startUp();
    playLevel("Level_3");
    pause();
    press("GameResults.gamePause.SelectBtn2", InputEvent::Click);
    EXPECT_EQ(find("playGame").currentFrame(), 1);
    EXPECT_TRUE(find("playGame.player1").visible());
    EXPECT_TRUE(find("playGame.player1.falling").playing());
    EXPECT_EQ(find("GameResults").currentFrame(), 1);
    EXPECT_FALSE(find("GameResults.gamePause"));
    EXPECT_EQ(field("stopAll1").text(), "0");
}

// A class of its own makes a suite of its own, so the cases below run for this screen and not for
// the other users of ButtonTest.
class GamePauseButtonTest : public ButtonTest {};

TEST_P(GamePauseButtonTest, EachButtonLeavesThePauseAsItShould) {
    run();
}

// The click and the touch on SelectBtn2 differ in one expected value, the ninth, which stands for
// the save. Leaving by SelectBtn3 saves either way and gives no wall position, as nullopt shows.
INSTANTIATE_TEST_SUITE_P(
    Buttons, GamePauseButtonTest,
    ::testing::Values(
        ButtonCase{"retryByClickSavesNothing", "pause", "GameResults.gamePause.SelectBtn2",
                   InputEvent::Click, "1", 1020.3, "reTry", false, false, 6, true, false},
        ButtonCase{"retryByTouchSaves", "pause", "GameResults.gamePause.SelectBtn2",
                   InputEvent::TouchBegin, "1", 1020.3, "reTry", false, true, 6, true, false},
        ButtonCase{"retryInTiltMode", "pause", "GameResults.gamePause.SelectBtn2",
                   InputEvent::TouchBegin, "0", 1020.3, "reTry", false, true, 5, false, false},
        ButtonCase{"exitByClick", "pause", "GameResults.gamePause.SelectBtn3", InputEvent::Click,
                   "1", std::nullopt, "exitPlayGame", false, true, 6, false, false},
        ButtonCase{"exitByTouch", "pause", "GameResults.gamePause.SelectBtn3",
                   InputEvent::TouchBegin, "1", std::nullopt, "exitPlayGame", false, true, 6, false,
                   false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::testing

/*
 * Checks the completion screen of level 25, which offers retry and exit but no next level. The
 * first test plays the level to its end and looks at the screen as it comes to rest; the suite
 * after it runs the two remaining buttons through the fixture's run().
 */
#include "screens/ResultsFixture.h"

namespace bw::testing {
namespace {

using runtime::InputEvent;

class LevelComplated25Test : public ResultsFixture {};

TEST_F(LevelComplated25Test, AfterTheLastLevelOfWorldOneThereIsNoNextLevel) {
    startUp();
    field("Levels").setText("25");
    playLevel("Level_25");
    forget();
    field("starsPoints").setText("2");
    find("playGame").gotoAndPlay("GameComplate");
    // Stops one tick before the rest and clears the mode there, so that a screen turning it on in
    // its last frame would be caught. The mode has to be still off after the final tick.
    tick(kScreenRests - 1);
    stage().setTouchPointMode(false);
    tick();
    EXPECT_EQ(find("GameResults").currentFrame(), 24);
    const auto screen = find("GameResults.levelComplated25");
    EXPECT_EQ(screen.currentFrame(), 5);
    // The missing button is the point here: SelectBtn1 is the one that opens the next level on the
    // ordinary completion screen.
    EXPECT_FALSE(screen["SelectBtn1"]);
    EXPECT_TRUE(screen["SelectBtn2"]);
    EXPECT_TRUE(screen["SelectBtn3"]);
    EXPECT_FALSE(stage().touchPointMode());
    // The level asks for its two groups first; the screen saves the progress as it is shown.
    EXPECT_EQ(commandsTo("mySavedData"), (std::vector<std::string>{"reSaveLevel2", "reSaveData"}));
    EXPECT_FALSE(find("ScoreDistance.distanceCal").playing());
}

class LevelComplated25ButtonTest : public ButtonTest {};

TEST_P(LevelComplated25ButtonTest, EachButtonLeavesTheScreenAsItShould) {
    run();
}

// The click and the touch on SelectBtn2 also differ in the control mode, "1" against "0", and so
// in the frame the controls are expected on, 6 against 5. Exit moves the wall to -161.25, where
// retry puts it at 1020.3.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelComplated25ButtonTest,
    ::testing::Values(
        ButtonCase{"retryByClick", "Game25Complate", "GameResults.levelComplated25.SelectBtn2",
                   InputEvent::Click, "1", 1020.3, "reTry", false, false, 6, true, false},
        ButtonCase{"retryByTouch", "Game25Complate", "GameResults.levelComplated25.SelectBtn2",
                   InputEvent::TouchBegin, "0", 1020.3, "reTry", false, false, 5, false, false},
        ButtonCase{"exitByClick", "Game25Complate", "GameResults.levelComplated25.SelectBtn3",
                   InputEvent::Click, "1", -161.25, "exitPlayGame", false, true, 6, false, false},
        ButtonCase{"exitByTouch", "Game25Complate", "GameResults.levelComplated25.SelectBtn3",
                   InputEvent::TouchBegin, "1", -161.25, "exitPlayGame", false, true, 6, false,
                   false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::testing

/*
 * Checks the ordinary completion screen: when it saves, when it stops the height meter, and where
 * its three buttons lead. The first test steps through the screen's build-up one frame at a time,
 * the second follows a touch on the next-level button until the new level is running, and the
 * table then runs the buttons with click, touch and different control modes. The order matters:
 * the level sends its own save command on completing, and the screen sends another three ticks
 * later.
 */
#include "screens/ResultsFixture.h"

namespace bw::testing {
namespace {

using runtime::InputEvent;

class LevelComplatedTest : public ResultsFixture {};

TEST_F(LevelComplatedTest, SavesAsSoonAsItIsShownAndFreezesTheHeight) {
    startUp();
    playLevel("Level_3");
    forget();
    find("playGame").gotoAndPlay("GameComplate");
    EXPECT_EQ(commandsTo("mySavedData"), std::vector<std::string>{"reSaveLevel1"});  // the level's
    tick(2);
    // Empty although "reSaveLevel1" was sent before: reading the commands also takes them out, so
    // each check sees just what came since the last one.
    EXPECT_EQ(commandsTo("mySavedData"), std::vector<std::string>{});
    // Two ticks in, the screen is not yet at rest: the meter still runs and the buttons do not
    // exist.
    EXPECT_TRUE(find("ScoreDistance.distanceCal").playing());
    EXPECT_FALSE(find("GameResults.levelComplated.SelectBtn1"));
    // The third tick brings everything at once: the save, the stopped meter, touch-point mode and
    // the buttons.
    tick();
    EXPECT_EQ(commandsTo("mySavedData"), std::vector<std::string>{"reSaveData"});
    EXPECT_FALSE(find("ScoreDistance.distanceCal").playing());
    EXPECT_EQ(find("GameResults.levelComplated").currentFrame(), 5);
    EXPECT_TRUE(stage().touchPointMode());
    EXPECT_TRUE(find("GameResults.levelComplated.SelectBtn1"));
}

TEST_F(LevelComplatedTest, NextLevelByTouchOpensTheFollowingLevelWithFreshControls) {
    startUp();
    playLevel("Level_3");
    complete("1", "0");
    press("GameResults.levelComplated.SelectBtn1", InputEvent::TouchBegin);
    // A touch on a phone is also a click once the finger lifts; the screen has gone by then.
    press("GameResults.levelComplated.SelectBtn1", InputEvent::Click);
    EXPECT_EQ(find("root").currentFrame(), 9);
    // The level played was 3, so the clip now in place of the old one has to be built from the
    // symbol of level 4.
    EXPECT_EQ(find("playGame").get()->symbol(), "GameLevel_4");
    EXPECT_EQ(find("GameResults").currentFrame(), 1);
    EXPECT_FALSE(find("GameResults.levelComplated"));
    EXPECT_EQ(find("wallButtom").y(), 1020.3);
    // Parts of the new level wake on different frames. After two ticks the level is on frame 3,
    // after three the controls are on 4, and after four the overlay rests on 5 and the meter runs.
    tick(2);
    EXPECT_EQ(find("playGame").currentFrame(), 3);
    EXPECT_EQ(field("stopAll1").text(), "0");
    tick();
    EXPECT_EQ(find("gameButtons").currentFrame(), 4);
    EXPECT_TRUE(find("gameButtons.runLeftbtn").visible());
    EXPECT_TRUE(find("gameButtons.runRightbtn").visible());
    EXPECT_TRUE(find("gameButtons.jumpBtnControl").visible());
    tick();
    EXPECT_EQ(find("GameResults").currentFrame(), 5);
    EXPECT_TRUE(find("ScoreDistance.distanceCal").playing());
    EXPECT_TRUE(find("GameResults.pauseButton"));
}

// Its own class gives this screen a separate suite, so its table is not run for the other screens.
class LevelComplatedButtonTest : public ButtonTest {};

TEST_P(LevelComplatedButtonTest, EachButtonLeavesTheScreenAsItShould) {
    run();
}

// Control mode "1" puts the controls on frame 6 and "0" on frame 5. Two rows break the pattern:
// the next-level touch restarts the controls from frame 1, and mode "2", which is neither, ends on
// frame 6 like "1" but with the value after it false.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelComplatedButtonTest,
    ::testing::Values(
        ButtonCase{"nextByClick", "6", "GameResults.levelComplated.SelectBtn1", InputEvent::Click,
                   "1", 1020.3, "", true, false, 6, true, true},
        ButtonCase{"nextByTouchRestartsTheControls", "6", "GameResults.levelComplated.SelectBtn1",
                   InputEvent::TouchBegin, "1", 1020.3, "", true, false, 1, false, true},
        ButtonCase{"nextInTiltMode", "6", "GameResults.levelComplated.SelectBtn1",
                   InputEvent::Click, "0", 1020.3, "", true, false, 5, false, true},
        ButtonCase{"retryByClick", "6", "GameResults.levelComplated.SelectBtn2", InputEvent::Click,
                   "1", 1020.3, "reTry", false, false, 6, true, true},
        ButtonCase{"retryByTouch", "6", "GameResults.levelComplated.SelectBtn2",
                   InputEvent::TouchBegin, "1", 1020.3, "reTry", false, false, 6, true, true},
        ButtonCase{"retryInTiltMode", "6", "GameResults.levelComplated.SelectBtn2",
                   InputEvent::TouchBegin, "0", 1020.3, "reTry", false, false, 5, false, true},
        ButtonCase{"retryInNeitherMode", "6", "GameResults.levelComplated.SelectBtn2",
                   InputEvent::Click, "2", 1020.3, "reTry", false, false, 6, false, true},
        ButtonCase{"exitByClick", "6", "GameResults.levelComplated.SelectBtn3", InputEvent::Click,
                   "1", -161.25, "exitPlayGame", false, true, 6, false, true},
        ButtonCase{"exitByTouch", "6", "GameResults.levelComplated.SelectBtn3",
                   InputEvent::TouchBegin, "1", -161.25, "exitPlayGame", false, true, 6, false,
                   true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::testing

/*
 * Drives the game through its screens with simulated input, then reads the unknown names and
 * labels that the stage has listed along the way. `level` takes the game to a chosen ending and
 * `press` works the buttons found there, so the order of calls matters: each press relies on the
 * screen the one before it left. The last two tests misspell a name and a label on purpose, to
 * prove that the lists catch them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "support/GameFixture.h"

namespace bw::shell {
namespace {

using Names = std::vector<std::string>;

// The game names its objects by instance name; a misspelt one would silently do nothing. These
// runs go through the screens and the levels, pressing what each screen offers, and every name
// the code looked up must be one that the layout of the clip it looked in places somewhere.
class GamePathsTest : public bw::testing::GameFixture {
protected:
    // Sends mouse and touch events alike, so a button is reached whichever kind it listens for.
    // The path is looked up anew for each event, since an earlier one may have changed the screen.
    void press(std::string_view path) {
        stage().input(find(path), runtime::InputEvent::MouseDown);
        stage().input(find(path), runtime::InputEvent::MouseUp);
        stage().input(find(path), runtime::InputEvent::Click);
        stage().input(find(path), runtime::InputEvent::TouchBegin);
        tick(8);
    }
    // Jumps the root to the level from whatever screen is showing, so one game can run through
    // many levels. Three ticks bring the level to its play frame before the jump button is
    // pressed.
    void level(std::string_view label, std::string_view ending) {
        startUpOnce();
        stage().root()->gotoAndStop(label);
        tick(3);
        press("gameButtons.jumpBtnControl.jumpBtn");
        tick(40);
        find("playGame").gotoAndPlay(ending);
        tick(40);
    }
    void startUpOnce() {
        if (stage().ticks() == 0) {
            startUp();
        }
    }
};

TEST_F(GamePathsTest, EveryLevelCompletedAndFailedNamesOnlyPlacedObjects) {
    for (const char* label : {"Level_1", "Level_2", "Level_5", "Level_10", "Level_23", "Level_25",
                              "Level2_1", "Level2_2", "Level2_3", "Level3_25"}) {
        SCOPED_TRACE(label);
        level(label, "GameComplate");
        press("GameResults.levelComplated.SelectBtn1");
        level(label, "GameOver");
        press("GameResults.levelFailed.SelectBtn2");
    }
    // The lists span the whole loop, so a failure here gives the name but not the level.
    EXPECT_EQ(stage().unknownNames(), Names{});
    EXPECT_EQ(stage().unknownLabels(), Names{});
}

TEST_F(GamePathsTest, PauseScreenAndQuitDialogNameOnlyPlacedObjects) {
    level("Level_4", "reTry");
    press("GameResults.pauseButton.SelectBtn");
    press("GameResults.gamePause.SelectBtn2");
    press("GameResults.pauseButton.SelectBtn");
    press("GameResults.gamePause.quitMenu.openTick.selectBtn");
    press("GameResults.gamePause.quitMenu.SelectBtn3");
    press("GameResults.gamePause.SelectBtn1");
    press("GameResults.pauseButton.SelectBtn");
    press("GameResults.gamePause.SelectBtn3");
    tick(10);
    // Frame 5 is the menu; `Level_4` sits on frame 9, three after `Level_1` on 6, so the presses
    // have led out of the level.
    EXPECT_EQ(stage().root()->currentFrame(), 5);
    EXPECT_EQ(stage().unknownNames(), Names{});
    EXPECT_EQ(stage().unknownLabels(), Names{});
}

TEST_F(GamePathsTest, AMisspeltNameIsLoggedOnceAndListed) {
    startUp();
    find("PlayerInfoHolder")["mySavedDta"].gotoAndPlay("reSaveData");
    find("PlayerInfoHolder")["mySavedDta"].gotoAndPlay("reSaveData");
    // Two lookups make one entry, and its prefix differs from the instance name used in the path.
    EXPECT_EQ(stage().unknownNames(), Names{"Player1Infoholder.mySavedDta"});
    const auto lines = m_platform.log().takeLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("'mySavedDta'") != std::string::npos;
                            }),
              1);
}

TEST_F(GamePathsTest, AnUnknownLabelIsLoggedOnceListedAndGoesNowhere) {
    startUp();
    const auto saves = find("PlayerInfoHolder.mySavedData");
    const int before = saves.currentFrame();
    saves.gotoAndPlay("reSaveDta");
    saves.gotoAndStop("reSaveDta");
    EXPECT_EQ(saves.currentFrame(), before);
    EXPECT_EQ(stage().unknownLabels(), Names{"Save_Data.reSaveDta"});
    const auto lines = m_platform.log().takeLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("'reSaveDta'") != std::string::npos;
                            }),
              1);
}

}  // namespace
}  // namespace bw::shell

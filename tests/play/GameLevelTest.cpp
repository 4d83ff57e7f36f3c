/*
 * A level clip is driven through its whole life here: start, play, exit, retry, completion and
 * failure. Tests write progress as text into fields, enter a level by its root label, send the
 * level clip to a frame label and then read back fields, wall position, result screen and save
 * clip. Part of each outcome is there as soon as the go-to returns, and the rest follows as the
 * clip ticks on to its resting frame, so the checks before and after tick() are not
 * interchangeable. Which counter, star slot and save group are used depends on the label played.
 */
#include <optional>

#include "play/GameLevel.h"
#include "support/GameFixture.h"

namespace bw::testing {
namespace {

class GameLevelTest : public GameFixture {
protected:
    runtime::Ref level() { return find("playGame"); }
    runtime::Ref saveStore() { return find("PlayerInfoHolder.mySavedData"); }
};

TEST_F(GameLevelTest, AttemptStartsOnFrameOneAndRestsOnFrameThree) {
    startUp();
    // Leftovers of an earlier attempt: the start must clear the first three to "0" but carry
    // inGameScore over, which the score display then shows as 12.
    field("stopAll1").setText("1");
    field("starsPoints").setText("2");
    field("JumpRL").setText("1");
    field("inGameScore").setText("12");
    // Discards the sounds logged during start-up, so that the next call returns just those caused
    // by entering the level.
    audio();
    stage().root()->gotoAndStop("Level_3");
    EXPECT_EQ(audio(),
              (std::vector<std::string>{"stopall", "start PlayMusic loops=999 volume=0.4"}));
    EXPECT_EQ(find("PlayerInfoHolder.myGameSound.allMusic").currentFrame(), 6);  // "msxPlayMusic"
    EXPECT_TRUE(find("PlayerInfoHolder.myGameSound.allMusic").playing());
    tick(3);
    EXPECT_EQ(level().currentFrame(), 3);
    EXPECT_FALSE(level().playing());
    EXPECT_EQ(level().y(), 458.95);
    EXPECT_EQ(field("stopAll1").text(), "0");
    EXPECT_EQ(field("starsPoints").text(), "0");
    EXPECT_EQ(field("JumpRL").text(), "0");
    EXPECT_EQ(find("Score.Score").text(), "12");
    EXPECT_EQ(find("ScoreDistance.Score").text(), "0.000");  // the height meter's first reading
    EXPECT_TRUE(find("playGame.player1"));
    EXPECT_TRUE(find("playGame.floor1.Land0"));
    // This child does not exist during play; it appears, invisible, when the level goes to its
    // exit frame.
    EXPECT_FALSE(find("playGame.ExitGameError"));
}

struct ControlsCase {
    const char* mode;
    bool full;
    bool left;
    bool jump;
    bool right;
};

// Unlike the tests of the controls alone, this one enters through the level, so it covers the
// level's own showing of the groups together with the controls' set-up.
class ControlsShownTest : public GameLevelTest,
                          public ::testing::WithParamInterface<ControlsCase> {};

TEST_P(ControlsShownTest, FrameThreeShowsTheControlsOfTheChosenMode) {
    startUp();
    field("ControllerSwitch").setText(GetParam().mode);
    enterLevel("Level_2");
    EXPECT_EQ(find("gameButtons.jumpFullControl").visible(), GetParam().full);
    EXPECT_EQ(find("gameButtons.runLeftbtn").visible(), GetParam().left);
    EXPECT_EQ(find("gameButtons.jumpBtnControl").visible(), GetParam().jump);
    EXPECT_EQ(find("gameButtons.runRightbtn").visible(), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Modes, ControlsShownTest,
                         ::testing::Values(ControlsCase{"0", true, false, false, false},
                                           ControlsCase{"", true, false, false, false},
                                           ControlsCase{"1", false, true, true, true},
                                           ControlsCase{"1.0", false, true, true, true},
                                           // neither: the controls' own set-up hides all four
                                           ControlsCase{"tilt", false, false, false, false}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST_F(GameLevelTest, ExitLeavesTheWallAtPlayPositionAndShowsTheMenuFourTicksLater) {
    startUp();
    enterLevel("Level_4");
    level().gotoAndStop("exitPlayGame");
    EXPECT_EQ(level().currentFrame(), 5);
    EXPECT_EQ(field("stopAll1").text(), "1");
    EXPECT_EQ(find("wallButtom").y(), -161.25);
    EXPECT_EQ(find("gameButtons").currentFrame(), 6);  // "EndDeviceMove"
    EXPECT_FALSE(find("gameButtons.jumpFullControl").visible());
    EXPECT_FALSE(find("gameButtons.jumpBtnControl").visible());
    EXPECT_TRUE(find("playGame.ExitGameError"));
    EXPECT_FALSE(find("playGame.ExitGameError").visible());
    // The limit of 10 ends the loop if the menu never comes; the count is then wrong and the check
    // below fails instead of the test hanging.
    int ticks = 0;
    while (find("root").currentFrame() != 5 && ticks < 10) {
        tick();
        ++ticks;
        // The tick that brings up the menu also puts the wall back to 1020.3, so the exit position
        // is checked only on the ticks before it.
        if (find("root").currentFrame() != 5) {
            EXPECT_EQ(find("wallButtom").y(), -161.25);
        }
    }
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(find("wallButtom").y(), 1020.3);
    EXPECT_FALSE(level());
    EXPECT_TRUE(find("gameMenu"));
}

TEST_F(GameLevelTest, RetryRunsFramesFifteenSixteenAndOneInOneCommandAndKeepsTheCoins) {
    startUp();
    enterLevel("Level_5");
    field("inGameScore").setText("7");
    // Deliberately different from the field's 7: the display must be rewritten from inGameScore by
    // the retry, not merely left alone.
    find("Score.Score").setText("9");
    find("playGame.player1").setY(-300);
    // A reference taken before the retry turns false once its clip is removed, which shows that
    // the player was created anew and not just moved back.
    runtime::Ref oldPlayer = find("playGame.player1");
    find("wallButtom").setY(500);
    level().gotoAndStop("reTry");
    // The go-to passes through frames 15 and 16 and is already on frame 1 when it returns, without
    // a tick. Two ticks then reach the resting frame 3.
    EXPECT_EQ(level().currentFrame(), 1);
    EXPECT_TRUE(level().playing());
    EXPECT_EQ(find("wallButtom").y(), 1020.3);
    EXPECT_FALSE(oldPlayer);
    // Created anew at its placed y 150, and its fall clip's first pass has already run.
    EXPECT_EQ(find("playGame.player1").y(), 165);
    EXPECT_EQ(field("inGameScore").text(), "7");
    EXPECT_EQ(find("Score.Score").text(), "7");
    tick(2);
    EXPECT_EQ(level().currentFrame(), 3);
}

// Two rules meet in these cases. Levels is compared as a number and becomes the played level plus
// one unless it is already higher: "2.0" on level 2 gives "3". Stars are compared as text and
// replace the slot when equal or greater: "10" sorts before "3", so the slot keeps "3". An empty
// slot sorts before any text and is always replaced. The save goes with the slot write, not with
// the unlock: fewerStarsKeepSlot raises Levels from 3 to 4 while the save clip stays where it was.
struct CompletionCase {
    const char* name;
    const char* label;
    const char* levelsBefore;
    const char* slot;
    const char* slotBefore;
    const char* stars;
    const char* levelsAfter;
    const char* slotAfter;
    const char* saveLabelFrame;  // where mySavedData rests after the command, "" for no save
};

class CompletionTest : public GameLevelTest,
                       public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, CompletionUnlocksAndKeepsTheBestStarsByTextOrder) {
    const auto& c = GetParam();
    startUp();
    field("Levels").setText(c.levelsBefore);
    field(c.slot).setText(c.slotBefore);
    enterLevel(c.label);
    // Must come after enterLevel(), because the start of an attempt resets starsPoints to "0".
    field("starsPoints").setText(c.stars);
    // Taken just before completion, since a case without a save can only be told by the clip not
    // having moved from wherever it was.
    const int saveFrameBefore = saveStore().currentFrame();
    level().gotoAndPlay("GameComplate");
    EXPECT_EQ(field("Levels").text(), c.levelsAfter);
    EXPECT_EQ(field(c.slot).text(), c.slotAfter);
    // An empty string, not a null pointer, marks a case without a save, so the first character is
    // tested.
    if (*c.saveLabelFrame) {
        EXPECT_EQ(saveStore().currentFrame(), std::stoi(c.saveLabelFrame));
    } else {
        EXPECT_EQ(saveStore().currentFrame(), saveFrameBefore);
    }
    EXPECT_EQ(find("GameResults").currentFrame(), 6);
    EXPECT_FALSE(find("gameButtons.runLeftbtn").visible());
    EXPECT_FALSE(find("gameButtons.jumpBtnControl").visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionTest,
    ::testing::Values(
        CompletionCase{"unlocksNext", "Level_1", "1", "Level1_1", "0", "2", "2", "2", "22"},
        CompletionCase{"alreadyAhead", "Level_1", "3", "Level1_1", "0", "0", "3", "0", "22"},
        CompletionCase{"equalStarsRewrite", "Level_3", "3", "Level1_3", "2", "2", "4", "2", "22"},
        CompletionCase{"fewerStarsKeepSlot", "Level_3", "3", "Level1_3", "2", "1", "4", "2", ""},
        CompletionCase{"textOrderThreeAgainstTen", "Level_3", "9", "Level1_3", "3", "10", "9", "3",
                       ""},
        CompletionCase{"emptySlotAlwaysReplaced", "Level_3", "9", "Level1_3", "", "0", "9", "0",
                       "22"},
        CompletionCase{"levelsAsDecimalText", "Level_2", "2.0", "Level1_2", "0", "1", "3", "1",
                       "22"}),
    [](const auto& test) { return std::string(test.param.name); });

constexpr int kSaveWorld2 = 33;  // "saveData3", from "reSaveLevel2"
constexpr int kSaveWorld3 = 44;  // "saveData4"

// Worlds 2 and 3 follow the same number and text rules as world 1, but with their own counter,
// slots and save group. In world3DecimalTextOrder, "24.0" counts as 24 and rises to "25", while
// "10" sorts before "3", so the slot stays and nothing is saved.
struct WorldCompletionCase {
    const char* name;
    const char* label;
    const char* counter;
    const char* counterBefore;
    const char* counterAfter;
    const char* slot;
    const char* slotBefore;
    const char* stars;
    const char* slotAfter;
    int saveFrame;  // where mySavedData rests after the command, 0 for no save

    // GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
    // messages instead of the bytes of the struct.
    friend void PrintTo(const WorldCompletionCase& c, std::ostream* out) { *out << c.name; }
};

class WorldCompletionTest : public GameLevelTest,
                            public ::testing::WithParamInterface<WorldCompletionCase> {};

TEST_P(WorldCompletionTest, LaterWorldsUnlockAndRecordByTheLabelPlayedAndLeaveWorldOneAlone) {
    const auto& c = GetParam();
    startUp();
    // World 1 gets recognisable values, so a completion that wrote to its counter or slot by
    // mistake would show in the checks below.
    field("Levels").setText("22");
    field("Level1_22").setText("1");
    field(c.counter).setText(c.counterBefore);
    field(c.slot).setText(c.slotBefore);
    enterLevel(c.label);
    field("starsPoints").setText(c.stars);
    const int saveFrameBefore = saveStore().currentFrame();
    level().gotoAndPlay("GameComplate");
    EXPECT_EQ(field(c.counter).text(), c.counterAfter);
    EXPECT_EQ(field(c.slot).text(), c.slotAfter);
    EXPECT_EQ(saveStore().currentFrame(), c.saveFrame != 0 ? c.saveFrame : saveFrameBefore);
    EXPECT_EQ(field("Levels").text(), "22");
    EXPECT_EQ(field("Level1_22").text(), "1");
    EXPECT_EQ(find("GameResults").currentFrame(), 6);
    // Completion starts on frame 6, and four ticks bring the clip to frame 10, where the last
    // level of world 1 asks for its own save. Checking earlier would miss such a request.
    tick(4);
    EXPECT_EQ(level().currentFrame(), 10);
    EXPECT_NE(saveStore().currentFrame(), 22);  // the world-1 group is never asked for
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldCompletionTest,
    ::testing::Values(
        WorldCompletionCase{"world2Unlocks", "Level2_1", "Levels2", "1", "2", "Level2_1", "0", "2",
                            "2", kSaveWorld2},
        WorldCompletionCase{"world2AlreadyAheadFewerStars", "Level2_3", "Levels2", "9", "9",
                            "Level2_3", "3", "1", "3", 0},
        // Level 4 plays the symbol of level 1; the label, not the symbol, names its slot.
        WorldCompletionCase{"world2SharedSymbol", "Level2_4", "Levels2", "4", "5", "Level2_4", "",
                            "0", "0", kSaveWorld2},
        WorldCompletionCase{"world2Level22", "Level2_22", "Levels2", "22", "23", "Level2_22", "2",
                            "2", "2", kSaveWorld2},
        WorldCompletionCase{"world3Unlocks", "Level3_1", "Levels3", "1", "2", "Level3_1", "0", "3",
                            "3", kSaveWorld3},
        WorldCompletionCase{"world3DecimalTextOrder", "Level3_24", "Levels3", "24.0", "25",
                            "Level3_24", "3", "10", "3", 0}),
    [](const auto& test) { return std::string(test.param.name); });

// A last level has no successor in its world, so its counter stays at 25 and the next world's
// counter is set to 1 instead. World 3 opens nothing, which the null pointer stands for.
struct WorldEndCase {
    const char* name;
    const char* label;
    const char* counter;  // the world's own counter, left as it is
    const char* opens;    // the next world's counter, or null
    const char* slot;
    int saveFrame;

    friend void PrintTo(const WorldEndCase& c, std::ostream* out) { *out << c.name; }
};

class WorldEndTest : public GameLevelTest, public ::testing::WithParamInterface<WorldEndCase> {};

TEST_P(WorldEndTest, TheLastLevelOfALaterWorldOpensTheNextOnceAndShowsTheFinalScreen) {
    const auto& c = GetParam();
    startUp();
    field("Levels").setText("5");
    field("Levels2").setText("25");
    // When world 2 ends, Levels3 starts closed at "0" so that its opening can be seen. When world
    // 3 ends, Levels3 is the world's own counter and must already be 25.
    field("Levels3").setText(c.opens != nullptr ? "0" : "25");
    enterLevel(c.label);
    field("starsPoints").setText("2");
    level().gotoAndPlay("GameComplate");
    EXPECT_EQ(field(c.counter).text(), "25");
    if (c.opens != nullptr) {
        EXPECT_EQ(field(c.opens).text(), "1");
    }
    EXPECT_EQ(field(c.slot).text(), "2");
    EXPECT_EQ(field("Levels").text(), "5");
    EXPECT_EQ(field("Level1_25").text(), "0");
    EXPECT_EQ(field("Level1_22").text(), "0");
    EXPECT_EQ(saveStore().currentFrame(), c.saveFrame);
    EXPECT_EQ(find("GameResults").currentFrame(), 21);  // "Game25Complate"
    EXPECT_EQ(find("dropMovie").y(), 0);
    tick(4);
    EXPECT_EQ(level().currentFrame(), 10);
    EXPECT_NE(saveStore().currentFrame(), 22);  // world 1's group stays unasked
    EXPECT_FALSE(find("playGame.player1.falling").playing());

    if (c.opens != nullptr) {
        // Stands for progress made in the opened world. Finishing the last level again must leave
        // this 3 alone; opening the world a second time would throw it back to 1.
        field(c.opens).setText("3");
    }
    level().gotoAndStop("reTry");
    tick(3);
    level().gotoAndPlay("GameComplate");
    EXPECT_EQ(field(c.counter).text(), "25");
    if (c.opens != nullptr) {
        EXPECT_EQ(field(c.opens).text(), "3");
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldEndTest,
                         ::testing::Values(WorldEndCase{"world2OpensWorld3", "Level2_25", "Levels2",
                                                        "Levels3", "Level2_25", kSaveWorld2},
                                           WorldEndCase{"world3OpensNothing", "Level3_25",
                                                        "Levels3", nullptr, "Level3_25",
                                                        kSaveWorld3}),
                         [](const auto& test) { return std::string(test.param.name); });

// An empty place means that the label names no level.
struct LabelCase {
    const char* label;
    std::optional<play::LevelPlace> place;
};

class LevelLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LevelLabelTest, TheRootLabelNamesTheWorldAndTheNumber) {
    const auto place = play::placeOfLabel(GetParam().label);
    // Presence is compared first and a mismatch ends the test, so the values below are read only
    // when both places exist.
    ASSERT_EQ(place.has_value(), GetParam().place.has_value());
    if (place) {
        EXPECT_EQ(place->world, GetParam().place->world);
        EXPECT_EQ(place->number, GetParam().place->number);
    }
}

// World 1 has no digit before the underscore, while worlds 2 and 3 carry theirs. Numbers run from
// 1 to 25 without a leading zero and must end the label, so "Level3_05" and "Level_1x" are
// refused. The cases are named by index because GoogleTest does not accept an empty test name,
// which the last label would give.
INSTANTIATE_TEST_SUITE_P(
    Labels, LevelLabelTest,
    ::testing::Values(LabelCase{"Level_1", play::LevelPlace{1, 1}},
                      LabelCase{"Level_25", play::LevelPlace{1, 25}},
                      LabelCase{"Level2_7", play::LevelPlace{2, 7}},
                      LabelCase{"Level3_25", play::LevelPlace{3, 25}},
                      LabelCase{"Level_26", std::nullopt}, LabelCase{"Level2_0", std::nullopt},
                      LabelCase{"Level3_05", std::nullopt}, LabelCase{"Level2_", std::nullopt},
                      LabelCase{"Level4_1", std::nullopt}, LabelCase{"Level_1x", std::nullopt},
                      LabelCase{"LevelSelect1", std::nullopt}, LabelCase{"", std::nullopt}),
    [](const auto& test) { return std::to_string(test.index); });

// World 1's end saves twice: completion itself sends the save clip to world 2's group, and frame
// 10, four ticks later, to world 1's. The clip therefore shows 33 first and 22 afterwards, and
// both checks depend on where they stand.
TEST_F(GameLevelTest, LastLevelOfWorldOneOpensWorldTwoOnceAndOnlyOnce) {
    startUp();
    field("Levels").setText("25");
    enterLevel("Level_25");
    field("starsPoints").setText("1");
    level().gotoAndPlay("GameComplate");
    EXPECT_EQ(field("Levels2").text(), "1");
    EXPECT_EQ(field("Levels").text(), "25");
    EXPECT_EQ(field("Level1_25").text(), "1");
    EXPECT_EQ(saveStore().currentFrame(), 33);          // "saveData3", from "reSaveLevel2"
    EXPECT_EQ(find("GameResults").currentFrame(), 21);  // "Game25Complate"
    tick(4);
    EXPECT_EQ(level().currentFrame(), 10);
    EXPECT_EQ(saveStore().currentFrame(), 22);  // "saveData2", from "reSaveLevel1" on frame 10
    EXPECT_FALSE(find("playGame.player1.falling").playing());

    level().gotoAndStop("reTry");
    tick(3);
    level().gotoAndPlay("GameComplate");
    EXPECT_EQ(field("Levels2").text(), "1");
}

// Level 1 differs from the others in two ways: completion lifts the wall to 455.6 until frame 10
// returns it to 1020.3, and neither frame 10 nor frame 14 stops the fall clip.
TEST_F(GameLevelTest, LevelOneAloneMovesTheWallAtCompletionAndKeepsItsFallRunning) {
    startUp();
    enterLevel("Level_1");
    // Scrolled as far as a finished climb is, the character stands above the wall's 455.6.
    level().setY(100);
    level().gotoAndPlay("GameComplate");
    EXPECT_EQ(find("wallButtom").y(), 455.6);
    tick(4);
    EXPECT_EQ(level().currentFrame(), 10);
    EXPECT_FALSE(level().playing());
    EXPECT_EQ(find("wallButtom").y(), 1020.3);
    EXPECT_TRUE(find("playGame.player1.falling").playing());

    // Retry gives a fresh player with its fall running, so the failure path is tested apart from
    // the completion before it.
    level().gotoAndStop("reTry");
    tick(3);
    level().gotoAndPlay("GameOver");
    tick(3);
    EXPECT_EQ(level().currentFrame(), 14);
    EXPECT_TRUE(find("playGame.player1.falling").playing());
}

// Counterpart to the level 1 test: here the wall keeps its 940.3 through completion, and the fall
// clip stops at the end of both the completion and the failure frames.
TEST_F(GameLevelTest, OtherLevelsStopTheirFallOnFramesTenAndFourteenAndLeaveTheWall) {
    startUp();
    enterLevel("Level_2");
    level().gotoAndPlay("GameComplate");
    EXPECT_EQ(find("wallButtom").y(), 940.3);
    tick(4);
    EXPECT_EQ(find("wallButtom").y(), 940.3);
    EXPECT_FALSE(find("playGame.player1.falling").playing());

    level().gotoAndStop("reTry");
    tick(3);
    // Confirms that the retry set the fall going again; without this, the stop expected on frame
    // 14 could be left over from the completion.
    EXPECT_TRUE(find("playGame.player1.falling").playing());
    level().gotoAndPlay("GameOver");
    EXPECT_EQ(find("GameResults").currentFrame(), 11);
    tick(3);
    EXPECT_EQ(level().currentFrame(), 14);
    EXPECT_FALSE(level().playing());
    EXPECT_FALSE(find("playGame.player1.falling").playing());
}

// The lift and the auto-scroll are independent: Level2_1 and Level2_3 both start at -540, but only
// the latter scrolls.
struct DropCase {
    const char* label;
    double atStart;
    bool autoScroll;
};

class DropMovieTest : public GameLevelTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropMovieTest, SomeLevelsLiftTheDropMovieAndStartTheAutoScroll) {
    startUp();
    stage().root()->gotoAndStop(GetParam().label);
    // Read before any tick, because the level's first frame already lifts the clip as part of the
    // go-to.
    EXPECT_EQ(find("dropMovie").y(), GetParam().atStart);
    tick(2);  // frame 3
    // Auto-scroll shows as levelUPMove standing on frame 6 in the very tick in which the level
    // reaches frame 3; more ticks here could carry it past that frame.
    EXPECT_EQ(find("levelUP.levelUPMove").currentFrame() == 6, GetParam().autoScroll);
    level().gotoAndPlay("GameComplate");
    EXPECT_EQ(find("dropMovie").y(), 0);
}

// The labels consist of letters, digits and underscores and are unique, so they can serve directly
// as test names.
INSTANTIATE_TEST_SUITE_P(Levels, DropMovieTest,
                         ::testing::Values(DropCase{"Level_23", -320, true},
                                           DropCase{"Level_24", -320, true},
                                           DropCase{"Level2_1", -540, false},
                                           DropCase{"Level2_2", -540, false},
                                           DropCase{"Level2_3", -540, true}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(GameLevelTest, LevelsWithoutADropMovieLeaveItAndDoNotAutoScroll) {
    startUp();
    // An arbitrary position that differs from both the lifted ones and the 0 set at completion, so
    // a write at the start or at the end would be noticed.
    find("dropMovie").setY(12);
    enterLevel("Level_5");
    EXPECT_EQ(find("dropMovie").y(), 12);
    EXPECT_NE(find("levelUP.levelUPMove").currentFrame(), 6);
    level().gotoAndPlay("GameComplate");
    EXPECT_EQ(find("dropMovie").y(), 12);
}

}  // namespace
}  // namespace bw::testing

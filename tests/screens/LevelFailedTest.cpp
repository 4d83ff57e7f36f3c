/*
 * Checks the screen shown after a failed level: the score it displays, the absence of a next-level
 * button and of any save, and where retry and exit lead. The score suite writes a coin count, ends
 * the level and watches the text through the screen's build-up. The retry test then looks at the
 * restarted level, and the button table goes through the fixture's run().
 */
#include "runtime/Value.h"
#include "screens/ResultsFixture.h"

namespace bw::testing {
namespace {

using runtime::InputEvent;

class LevelFailedTest : public ResultsFixture {};

// The expected text is a std::string because one of the cases computes it at run time.
struct ScoreCase {
    const char* coins;
    std::string shown;

    friend void PrintTo(const ScoreCase& c, std::ostream* out) { *out << "coins " << c.coins; }
};

class LevelFailedScoreTest : public LevelFailedTest,
                             public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(LevelFailedScoreTest, ShowsTheUnroundedResultScoreAtOnceAndSavesNothing) {
    startUp();
    playLevel("Level_3");
    forget();
    // Written before the level ends, so that the screen finds this coin count when it works out
    // the score.
    find("Score.Score").setText(GetParam().coins);
    find("playGame").gotoAndPlay("GameOver");
    const auto score = find("GameResults.levelFailed.textScore");
    tick(2);
    // The placeholder is still there after two ticks; the third writes the score and stops the
    // meter in the same frame.
    EXPECT_EQ(score.text(), "0");
    EXPECT_TRUE(find("ScoreDistance.distanceCal").playing());
    tick();
    EXPECT_EQ(score.text(), GetParam().shown);
    EXPECT_FALSE(find("ScoreDistance.distanceCal").playing());
    EXPECT_TRUE(find("GameResults.levelFailed.SelectBtn2"));
    EXPECT_FALSE(find("GameResults.levelFailed.SelectBtn1"));
    // A score that counted up, or was rounded later, would have changed within these ticks.
    tick(20);
    EXPECT_EQ(score.text(), GetParam().shown);
    EXPECT_EQ(commandsTo("mySavedData"), std::vector<std::string>{});
}

// The score is two thirds of the coins plus 51: 30 coins give 20 + 51 = 71. For one coin the
// result is a fraction, so its text is made with the runtime's own conversion; the 1.0 matters,
// since whole-number division would turn 2 / 3 into 0.
INSTANTIATE_TEST_SUITE_P(Coins, LevelFailedScoreTest,
                         ::testing::Values(ScoreCase{"0", "51"},
                                           ScoreCase{
                                               "1", runtime::value::numberToText(1.0 * 2 / 3 + 51)},
                                           ScoreCase{"30", "71"}),
                         [](const auto& test) { return std::string("coins") + test.param.coins; });

TEST_F(LevelFailedTest, RetryStartsTheLevelAgainWithTheOverlayIdle) {
    startUp();
    playLevel("Level_3");
    fail("0");
    press("GameResults.levelFailed.SelectBtn2", InputEvent::TouchBegin);
    EXPECT_EQ(find("playGame").currentFrame(), 1);
    EXPECT_EQ(find("GameResults").currentFrame(), 1);
    EXPECT_FALSE(find("GameResults.stageBGNumber").visible());
    // The failure had set this to "1", which halts the level's objects; a retry that left it so
    // would start a frozen level.
    EXPECT_EQ(field("stopAll1").text(), "0");
    EXPECT_EQ(find("wallButtom").y(), 1020.3);
}

class LevelFailedButtonTest : public ButtonTest {};

TEST_P(LevelFailedButtonTest, EachButtonLeavesTheScreenAsItShould) {
    run();
}

// Exit expects no wall position here, unlike the completion screens, which move the wall to
// -161.25 on the way out.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelFailedButtonTest,
    ::testing::Values(ButtonCase{"retryByClick", "11", "GameResults.levelFailed.SelectBtn2",
                                 InputEvent::Click, "1", 1020.3, "reTry", false, false, 6, true,
                                 false},
                      ButtonCase{"retryByTouch", "11", "GameResults.levelFailed.SelectBtn2",
                                 InputEvent::TouchBegin, "0", 1020.3, "reTry", false, false, 5,
                                 false, false},
                      ButtonCase{"exitByClickLeavesTheWall", "11",
                                 "GameResults.levelFailed.SelectBtn3", InputEvent::Click, "1",
                                 std::nullopt, "exitPlayGame", false, true, 6, false, false},
                      ButtonCase{"exitByTouchLeavesTheWall", "11",
                                 "GameResults.levelFailed.SelectBtn3", InputEvent::TouchBegin, "1",
                                 std::nullopt, "exitPlayGame", false, true, 6, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::testing

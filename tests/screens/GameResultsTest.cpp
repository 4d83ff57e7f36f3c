/*
 * Checks the results overlay, a clip whose frames are divided into segments: idle up to frame 5,
 * completed up to 10, failed up to 15, pause up to 20 and world completed up to 25, with the back
 * key's frame at 26. A segment halts the level when it is entered and again on its last frame,
 * where it stops. The tests therefore send the overlay to a segment, look at the level, set the
 * motion going once more and step to the rest frame. The remaining tests cover the idle start of
 * an attempt and the back key with and without a level.
 */
#include "screens/ResultsFixture.h"

namespace bw::testing {
namespace {

class GameResultsTest : public ResultsFixture {
protected:
    runtime::Ref results() { return find("GameResults"); }
    std::string controllerLabel() {
        // Completion is recognised by the label the character's controller stands on, not by its
        // frame number.
        return find("playGame.player1.player1Controller").clip()->currentLabel();
    }
    /// Sets a run going and the auto-scroll moving, so that halting them shows.
    void setEverythingGoing() {
        // Frame 6 is one past the frame 5 on which the two drivers rest, so a halt shows both in
        // the frame and in playing().
        find("gameButtons.movingLeft").gotoAndPlay(6);
        find("gameButtons.movingRight").gotoAndPlay(6);
        find("levelUP.levelUPMove").gotoAndPlay(6);
    }
    void expectSidewaysMotionHalted() {
        for (const char* driver : {"gameButtons.movingLeft", "gameButtons.movingRight"}) {
            EXPECT_EQ(find(driver).currentFrame(), 5) << driver;
            EXPECT_FALSE(find(driver).playing()) << driver;
        }
    }
};

struct SegmentCase {
    const char* name;
    const char* entry;  ///< the label, or the frame number, the overlay is sent to
    int rest;
    const char* screen;
    bool haltsObjects;
    bool haltsSidewaysAtOnce;  ///< the pause leaves that to the pause button, until its rest
    bool stopsSounds;
    bool winning;
    std::vector<std::string> musicAtRest;

    // GoogleTest finds this function by argument lookup and prints the case's name in a failure
    // instead of its raw bytes.
    friend void PrintTo(const SegmentCase& c, std::ostream* out) { *out << c.name; }
};

class SegmentTest : public GameResultsTest, public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(SegmentTest, EachSegmentHaltsTheLevelAndRestsOnItsLastFrame) {
    const auto& c = GetParam();
    startUp();
    playLevel("Level_3");
    setEverythingGoing();
    forget();
    const std::string entry = c.entry;
    // An entry made of digits alone is a frame number, so "11" becomes frame 11 while "GamePause"
    // is used as a label. An entry must not be empty: it would count as digits and make std::stoi
    // throw.
    if (entry.find_first_not_of("0123456789") == std::string::npos) {
        results().gotoAndPlay(std::stoi(entry));
    } else {
        results().gotoAndPlay(entry);
    }
    EXPECT_TRUE(find(std::string("GameResults.") + c.screen));
    EXPECT_TRUE(find("GameResults.stageBGNumber").visible());
    EXPECT_FALSE(find("GameResults.pauseButton"));
    // The auto-scroll had been sent to frame 6, so frame 1 shows that each segment, the pause
    // included, resets it on entry.
    EXPECT_EQ(find("levelUP.levelUPMove").currentFrame(), 1);
    EXPECT_EQ(find("gameButtons").currentFrame(), 6);  // "EndDeviceMove"
    if (c.haltsSidewaysAtOnce) {
        expectSidewaysMotionHalted();
    } else {
        EXPECT_TRUE(find("gameButtons.movingLeft").playing());
    }
    EXPECT_EQ(field("stopAll1").text(), c.haltsObjects ? "1" : "0");
    EXPECT_EQ(audio(),
              c.stopsSounds ? std::vector<std::string>{"stopall"} : std::vector<std::string>{});
    // Compared as two booleans, so the segments that are not won also prove that the label is
    // absent.
    EXPECT_EQ(controllerLabel() == "levelComplate", c.winning);

    const int first = results().currentFrame();
    // Stops one frame short of the rest. Entered on frame 6 with its rest on 10, the overlay gets
    // 10 - 6 - 1 = 3 ticks and stands on 9, still playing.
    tick(c.rest - first - 1);
    // Motion is started again so that the halt checked after the next tick can only come from the
    // rest frame, not from the entry.
    setEverythingGoing();
    EXPECT_TRUE(results().playing());
    tick();
    EXPECT_EQ(results().currentFrame(), c.rest);
    EXPECT_FALSE(results().playing());
    expectSidewaysMotionHalted();
    EXPECT_EQ(commandsTo("allMusic"), c.musicAtRest);
    // Further ticks show that the overlay does not run on into the segment that follows.
    tick(5);
    EXPECT_EQ(results().currentFrame(), c.rest);
}

// The pause is the odd one out: it leaves stopAll1 at "0" and the sideways motion running on
// entry. Only the first case sends a music command by the time it rests.
INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentTest,
    ::testing::Values(
        SegmentCase{
            "completed", "6", 10, "levelComplated", true, true, true, true, {"AllMusicBosst"}},
        SegmentCase{"failed", "11", 15, "levelFailed", true, true, false, false, {}},
        SegmentCase{"pause", "GamePause", 20, "gamePause", false, false, true, false, {}},
        SegmentCase{"worldCompleted",
                    "Game25Complate",
                    25,
                    "levelComplated25",
                    true,
                    true,
                    false,
                    true,
                    {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameResultsTest, CompletionSendsEndgame2ToRest) {
    startUp();
    playLevel("Level_3");
    results().gotoAndPlay(6);
    EXPECT_EQ(find("endgame2").currentFrame(), 6);
    EXPECT_FALSE(find("endgame2").playing());
}

TEST_F(GameResultsTest, EveryAttemptStartsIdleAndLetsTheHeightMeterRunOnFrameFive) {
    startUp();
    playLevel("Level_3");
    // A failed attempt leaves the height meter stopped, which gives the restart below something to
    // undo.
    fail("0");
    EXPECT_FALSE(find("ScoreDistance.distanceCal").playing());
    find("playGame").gotoAndStop("reTry");
    EXPECT_EQ(results().currentFrame(), 1);
    EXPECT_FALSE(find("GameResults.stageBGNumber").visible());
    EXPECT_TRUE(find("GameResults.pauseButton"));
    // Frame 1 plus three ticks is frame 4, the last one on which the meter is still at rest.
    tick(3);
    EXPECT_TRUE(results().playing());
    EXPECT_FALSE(find("ScoreDistance.distanceCal").playing());
    tick();
    EXPECT_EQ(results().currentFrame(), 5);
    EXPECT_FALSE(results().playing());
    EXPECT_TRUE(find("ScoreDistance.distanceCal").playing());
    EXPECT_FALSE(find("GameResults.stageBGNumber").visible());
}

TEST_F(GameResultsTest, BackKeyFrameHidesTheCharacterAndGoesOnIntoThePause) {
    startUp();
    playLevel("Level_3");
    setEverythingGoing();
    forget();
    // Although sent here with gotoAndStop, the overlay ends up playing from frame 16, because the
    // frame itself leads on into the pause segment.
    results().gotoAndStop("Game2Pause");
    EXPECT_EQ(audio(), (std::vector<std::string>{"stopall", "stopall"}));  // 26, then 16
    for (const char* group : {"runLeftbtn", "jumpBtnControl", "runRightbtn"}) {
        EXPECT_FALSE(find(std::string("gameButtons.") + group).visible()) << group;
    }
    EXPECT_FALSE(find("playGame.player1").visible());
    EXPECT_FALSE(find("playGame.player1.falling").playing());
    expectSidewaysMotionHalted();
    EXPECT_EQ(find("levelUP.levelUPMove").currentFrame(), 1);
    EXPECT_EQ(results().currentFrame(), 16);
    EXPECT_TRUE(results().playing());
    EXPECT_TRUE(find("GameResults.gamePause"));
    EXPECT_EQ(field("stopAll1").text(), "0");
}

TEST_F(GameResultsTest, BackKeyFrameWithoutALevelOnlyHidesTheControlsAndStops) {
    startUp();
    stage().root()->gotoAndStop(31);  // a level frame that holds no level
    ASSERT_TRUE(results());
    // Without a level the same frame must take its other path, so the test stops here if one is
    // present.
    ASSERT_FALSE(find("playGame"));
    // Shown by hand, so that finding it hidden afterwards proves the frame did it.
    find("gameButtons.runLeftbtn").setVisible(true);
    forget();
    results().gotoAndStop("Game2Pause");
    EXPECT_EQ(audio(), std::vector<std::string>{"stopall"});
    EXPECT_FALSE(find("gameButtons.runLeftbtn").visible());
    EXPECT_EQ(results().currentFrame(), 26);
    tick(3);
    EXPECT_EQ(results().currentFrame(), 26);
    EXPECT_FALSE(find("GameResults.gamePause"));
}

}  // namespace
}  // namespace bw::testing

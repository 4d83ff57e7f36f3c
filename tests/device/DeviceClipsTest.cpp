/*
 * Checks how the game answers the back key and the switch away from and back to the application,
 * depending on the reported architecture and the screen shown. The tests bring the game to a menu,
 * level or result screen, send the event through the stage, and then read the frame of the
 * GameResults overlay, the stopall events and the keep-awake flag. The overlay rests on 5 during
 * play, on 20 when paused, and on 10, 15 or 25 for a result. Handlers act at once, but the pause
 * screen needs a few ticks to come to rest, so its frame is read only after those.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/GameFixture.h"

namespace bw::testing {
namespace {

using runtime::InputEvent;
using runtime::Key;

/// The game on a device that reports `architecture`.
class DeviceFixture : public GameFixture {
protected:
    // The architecture goes to the base fixture at construction, so a derived fixture has to
    // choose it in its own constructor; a test body would be too late.
    explicit DeviceFixture(std::string architecture = "ARM")
        : GameFixture({.architecture = std::move(architecture)}) {}

    /// From the menu frame into level 3, resting on its play frame with the overlay idle.
    void playLevel() {
        // Needs a game already started up. The helper has to return void, because ASSERT_EQ leaves
        // a failing function with a plain return.
        enterLevel("Level_3");
        tick(2);
        ASSERT_EQ(find("GameResults").currentFrame(), 5);
    }

    // Counting takes the events away: a second call reports only the stops since the first. Tests
    // therefore call it once per step, after an audio() that drops the noise of getting there.
    int stopAlls() {
        const auto events = audio();
        return static_cast<int>(std::count(events.begin(), events.end(), "stopall"));
    }

    bool awake() { return m_platform.application().keepAwake(); }

    /// Ticks until the pause screen shows its buttons.
    void letPauseRest() { tick(4); }
};

TEST_F(DeviceFixture, Endgame1HidesItselfAndRestsOnFrameFive) {
    tick(4);
    EXPECT_FALSE(find("endgame1").visible());
    // The key is tried one tick before the clip's fifth frame and again on it, which ties the
    // registration to that frame and not to the clip's creation.
    EXPECT_FALSE(stage().keyDown(Key::Back)) << "nothing registered before frame 5";
    tick();
    EXPECT_EQ(find("endgame1").currentFrame(), 5);
    EXPECT_FALSE(find("endgame1").playing());
    EXPECT_TRUE(stage().keyDown(Key::Back));
    tick(10);
    EXPECT_EQ(find("endgame1").currentFrame(), 5);
}

TEST_F(DeviceFixture, Endgame2IsOnEveryRootFrameFromTheFirstAndRestsOnFrameFive) {
    tick();
    EXPECT_TRUE(find("endgame2"));
    EXPECT_FALSE(find("endgame2").visible());
    startUp();
    EXPECT_EQ(find("endgame2").currentFrame(), 5);
    EXPECT_FALSE(find("endgame2").playing());
    // Runs the clip's frames a second time, 1 + 4 = 5, to show that it stops there again and not
    // just on its first pass.
    find("endgame2").gotoAndPlay(1);
    tick(4);
    EXPECT_EQ(find("endgame2").currentFrame(), 5);
    EXPECT_FALSE(find("endgame2").playing());
}

TEST_F(DeviceFixture, Quite3StandsOnTheLevelScreenOnly) {
    startUp();
    EXPECT_FALSE(find("quite3"));
    playLevel();
    EXPECT_TRUE(find("quite3"));
    // Leaving through the level's own exit label makes the root return to frame 5, and the clip
    // has to go with the level screen.
    find("playGame").gotoAndStop("exitPlayGame");
    tick(4);
    ASSERT_EQ(find("root").currentFrame(), 5);
    EXPECT_FALSE(find("quite3"));
}

// The back key while a level is played, by architecture: only exactly "ARM" registers handlers.
struct BackKeyCase {
    // The expected answer serves as the expected value for the prevented default, the keep-awake
    // flag and the sound stops alike.
    const char* architecture;
    bool handled;

    friend void PrintTo(const BackKeyCase& c, std::ostream* out) { *out << c.architecture; }
};

class BackKeyTest : public DeviceFixture, public ::testing::WithParamInterface<BackKeyCase> {
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    BackKeyTest() : DeviceFixture(GetParam().architecture) {}
};

TEST_P(BackKeyTest, PausesTheLevelOnArmAndDoesNothingElsewhere) {
    const auto& c = GetParam();
    startUp();
    playLevel();
    audio();

    const bool prevented = stage().keyDown(Key::Back);

    EXPECT_EQ(prevented, c.handled);
    EXPECT_FALSE(m_platform.application().exitRequested());
    // A pause has to do more than show its buttons: the character is hidden and its falling clip
    // halted, so that the level does not play on behind the screen. Elsewhere the same four ticks
    // must leave the overlay on 5 and the character visible.
    if (c.handled) {
        EXPECT_GE(stopAlls(), 1);
        letPauseRest();
        EXPECT_EQ(find("GameResults").currentFrame(), 20);
        EXPECT_TRUE(find("GameResults.gamePause.SelectBtn1"));
        EXPECT_FALSE(find("playGame.player1").visible());
        EXPECT_FALSE(find("playGame.player1.falling").playing());
    } else {
        EXPECT_EQ(stopAlls(), 0);
        tick(4);
        EXPECT_EQ(find("GameResults").currentFrame(), 5);
        EXPECT_TRUE(find("playGame.player1").visible());
    }
    EXPECT_FALSE(awake()) << "the back key never sets the keep-awake mode";
    EXPECT_FALSE(stage().keyDown(Key::Other));
}

TEST_P(BackKeyTest, ApplicationEventsActOnlyOnArm) {
    const auto& c = GetParam();
    startUp();
    playLevel();
    audio();

    // Both events arrive with no tick between them, so the pause must come out right even when the
    // clips had no time to advance.
    stage().deactivate();
    stage().activate();

    EXPECT_EQ(awake(), c.handled);
    EXPECT_EQ(stopAlls() > 0, c.handled);
    letPauseRest();
    EXPECT_EQ(find("GameResults").currentFrame(), c.handled ? 20 : 5);
}

// "arm" shows that case counts, and "ARM64" that a matching beginning is not enough; a prefix test
// in the handlers would fail that row.
INSTANTIATE_TEST_SUITE_P(Architectures, BackKeyTest,
                         ::testing::Values(BackKeyCase{"ARM", true}, BackKeyCase{"arm", false},
                                           BackKeyCase{"ARM64", false},
                                           BackKeyCase{"aarch64", false},
                                           BackKeyCase{"x86_64", false}));

TEST_F(DeviceFixture, OtherKeysAreIgnored) {
    startUp();
    playLevel();
    audio();
    // The fixture reports ARM here, so the handlers are registered and have to tell the keys apart
    // themselves.
    EXPECT_FALSE(stage().keyDown(Key::Other));
    EXPECT_EQ(stopAlls(), 0);
    tick(4);
    EXPECT_EQ(find("GameResults").currentFrame(), 5);
}

TEST_F(DeviceFixture, SwitchingAwayAndBackDuringALevelFindsItPaused) {
    startUp();
    playLevel();
    audio();

    // The first checks come before the return, so the stop and the keep-awake flag are owed to
    // deactivate alone. The ten ticks away must not end the pause either.
    stage().deactivate();
    EXPECT_GE(stopAlls(), 1) << "the sounds stop at the switch";
    EXPECT_TRUE(awake());
    tick(10);
    stage().activate();
    letPauseRest();

    EXPECT_EQ(find("GameResults").currentFrame(), 20);
    EXPECT_TRUE(find("GameResults.gamePause.SelectBtn1"));
    EXPECT_FALSE(find("playGame.player1").visible());
}

TEST_F(DeviceFixture, ComingBackPausesEvenALevelResumedWhileAway) {
    startUp();
    playLevel();
    stage().deactivate();
    letPauseRest();
    // The click resumes the level, and the overlay is back on 5 five ticks later. The pause found
    // at the end can then only come from activate, not from the earlier deactivate.
    stage().input(find("GameResults.gamePause.SelectBtn1"), InputEvent::Click);
    tick(5);
    ASSERT_EQ(find("GameResults").currentFrame(), 5);

    stage().activate();
    letPauseRest();
    EXPECT_EQ(find("GameResults").currentFrame(), 20);
}

TEST_F(DeviceFixture, OnTheMenuOnlyEndgame1AnswersAndNothingPauses) {
    startUp();
    // The level is entered and left first, so that its handlers have been registered and have
    // something to leave behind on the menu.
    playLevel();
    find("playGame").gotoAndStop("exitPlayGame");
    tick(4);
    ASSERT_EQ(find("root").currentFrame(), 5);
    audio();

    // Quite3's registrations ended with it. endgame1 stops the sounds on all three events, the
    // menu's quit button on deactivate and the back key only.
    stage().deactivate();
    // Exact counts, unlike the "at least one" used during a level, would reveal a leftover handler
    // that still stops the sounds.
    EXPECT_EQ(stopAlls(), 2);
    stage().activate();
    EXPECT_EQ(stopAlls(), 1);
    EXPECT_TRUE(stage().keyDown(Key::Back));
    EXPECT_EQ(stopAlls(), 2);
    EXPECT_EQ(find("root").currentFrame(), 5);
    EXPECT_FALSE(m_platform.application().exitRequested());
}

TEST_F(DeviceFixture, TwoHandlerSetsPauseOnceAndPreventTheDefaultTogether) {
    startUp();
    playLevel();
    // Three triggers follow each other without a tick, so each later one meets a pause that is
    // requested but not yet at rest. The overlay must still end on 20 as after a single one.
    EXPECT_TRUE(stage().keyDown(Key::Back));
    stage().deactivate();
    EXPECT_TRUE(stage().keyDown(Key::Back));
    letPauseRest();
    EXPECT_EQ(find("GameResults").currentFrame(), 20);
    EXPECT_TRUE(find("GameResults.gamePause.SelectBtn1"));
}

// A result screen stays as it is under the back key and the application events: a pause there
// would lead to a resume that sets the finished level's character falling again.
struct ResultCase {
    // Two resting frames are kept because the overlay and the level clip stop independently: a
    // failed level leaves them on 15 and 14.
    const char* name;
    const char* level;
    const char* ending;  ///< the level's label that ends it
    int overlayRest;
    int levelRest;

    friend void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }
};

class ResultScreenTest : public DeviceFixture, public ::testing::WithParamInterface<ResultCase> {
protected:
    void endLevel() {
        const auto& c = GetParam();
        startUp();
        enterLevel(c.level);
        tick(2);
        // Set before the ending runs, so whatever the completion does to this text has already
        // happened when a test reads it after this helper.
        field("Levels").setText("3");
        find("playGame").gotoAndPlay(c.ending);
        tick(6);
        ASSERT_EQ(find("GameResults").currentFrame(), c.overlayRest);
        ASSERT_EQ(find("playGame").currentFrame(), c.levelRest);
        // Recorded instead of assumed, so one later check serves the completed and the failed
        // endings alike.
        m_characterVisible = find("playGame.player1").visible();
        audio();
    }

    void expectScreenKept() {
        const auto& c = GetParam();
        // Eight ticks are twice what a pause gets to show its buttons, so one that was wrongly
        // started would be visible by now.
        tick(8);
        EXPECT_EQ(find("GameResults").currentFrame(), c.overlayRest);
        EXPECT_EQ(find("playGame").currentFrame(), c.levelRest);
        EXPECT_FALSE(find("GameResults.gamePause"));
        EXPECT_EQ(find("playGame.player1").visible(), m_characterVisible);
    }

    bool m_characterVisible = false;
};

TEST_P(ResultScreenTest, BackKeyStopsTheSoundsAndLeavesTheScreen) {
    endLevel();
    const std::string levels = field("Levels").text();

    // The key still counts as handled on a result screen: its default is prevented and the sounds
    // stop, and just the pause is left out.
    EXPECT_TRUE(stage().keyDown(Key::Back));
    EXPECT_GE(stopAlls(), 1);
    expectScreenKept();
    EXPECT_EQ(field("Levels").text(), levels) << "no second completion";
}

TEST_P(ResultScreenTest, SwitchingAwayAndBackLeavesTheScreen) {
    endLevel();
    stage().deactivate();
    stage().activate();
    // Keep-awake is set here too, so the result screen holds back the pause but not the rest of
    // the event's work.
    EXPECT_TRUE(awake());
    expectScreenKept();
}

// Level_25 ends on the same label as the first row and its level clip also rests on 10, but the
// overlay goes to 25 instead of 10.
INSTANTIATE_TEST_SUITE_P(
    Screens, ResultScreenTest,
    ::testing::Values(ResultCase{"completed", "Level_3", "GameComplate", 10, 10},
                      ResultCase{"failed", "Level_3", "GameOver", 15, 14},
                      ResultCase{"worldCompleted", "Level_25", "GameComplate", 25, 10}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(DeviceFixture, AfterARetryFromAResultScreenTheBackKeyPausesAgain) {
    startUp();
    playLevel();
    find("playGame").gotoAndPlay("GameOver");
    tick(6);
    // The retry click must also lift what keeps a result screen from pausing; if that outlived the
    // screen, the back key would no longer pause the level being played again.
    stage().input(find("GameResults.levelFailed.SelectBtn2"), InputEvent::Click);
    tick(4);
    ASSERT_EQ(find("GameResults").currentFrame(), 5);
    EXPECT_TRUE(stage().keyDown(Key::Back));
    letPauseRest();
    EXPECT_EQ(find("GameResults").currentFrame(), 20);
}

// Leaving by the pause screen's exit button: the exit clip returns the root to the menu exactly
// four ticks later.
TEST_F(DeviceFixture, ExitFromTheBackKeyPauseReachesTheMenuFourTicksLater) {
    startUp();
    playLevel();
    stage().keyDown(Key::Back);
    letPauseRest();
    stage().input(find("GameResults.gamePause.SelectBtn3"), InputEvent::Click);
    ASSERT_EQ(find("playGame").currentFrame(), 5);
    // Waiting three ticks and then one fixes the arrival to the fourth: the root is still on 8
    // after the third. A single wait of four would also accept an earlier return.
    tick(3);
    EXPECT_EQ(find("root").currentFrame(), 8);
    tick();
    EXPECT_EQ(find("root").currentFrame(), 5);
    EXPECT_FALSE(find("root").playing());
    EXPECT_EQ(find("PlayerInfoHolder.myGameSound.allMusic").clip()->currentLabel(),
              "msxIntroMusic");
    EXPECT_DOUBLE_EQ(find("wallButtom").y(), 1020.3);
}

// The quit dialog of the back-key pause ends the application at once, whatever else waits.
TEST_F(DeviceFixture, QuitDialogEndsTheApplicationAtOnce) {
    startUp();
    playLevel();
    stage().keyDown(Key::Back);
    letPauseRest();
    stage().input(find("GameResults.gamePause.quitMenu.openTick.selectBtn"), InputEvent::Click);
    // Drops the events up to the open dialog, so that the list compared at the end holds just the
    // stop caused by quitting.
    audio();
    // The button answers to the beginning of a touch, not to a click, and the exit request is
    // checked without a tick in between.
    stage().input(find("GameResults.gamePause.quitMenu.SelectBtn2"), InputEvent::TouchBegin);
    EXPECT_TRUE(m_platform.application().exitRequested());
    EXPECT_EQ(audio(), std::vector<std::string>{"stopall"});
}

}  // namespace
}  // namespace bw::testing

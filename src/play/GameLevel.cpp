/*
 * Runs an attempt at a level from start to completion, failure, exit or retry, with one timeline
 * for all level symbols and a table row for their differences. Frame handlers call the private
 * methods, and frame 3 stops, so the later sections are entered by jumps from outside, such as
 * those Falling makes to "GameOver" and "GameComplate". Progress, stars and the control mode are
 * kept in the root's PlayerInfoHolder, which outlasts a single attempt and is shared with other
 * clips.
 */
#include "play/GameLevel.h"

#include <array>
#include <memory>

#include "platform/Platform.h"
#include "runtime/Value.h"

namespace bw::play {

namespace {

constexpr double kDropAt320 = -320;
constexpr double kDropAt540 = -540;

// symbol, number, dropMovie at start, auto-scroll, first level, opens world 2
constexpr std::array<LevelTraits, 28> kLevels{{
    {"GameLevel_1", 1, std::nullopt, false, true, false},
    {"GameLevel_2", 2, std::nullopt, false, false, false},
    {"GameLevel_3", 3, std::nullopt, false, false, false},
    {"GameLevel_4", 4, std::nullopt, false, false, false},
    {"GameLevel_5", 5, std::nullopt, false, false, false},
    {"GameLevel_6", 6, std::nullopt, false, false, false},
    {"GameLevel_7", 7, std::nullopt, false, false, false},
    {"GameLevel_8", 8, std::nullopt, false, false, false},
    {"GameLevel_9", 9, std::nullopt, false, false, false},
    {"GameLevel_10", 10, std::nullopt, false, false, false},
    {"GameLevel_11", 11, std::nullopt, false, false, false},
    {"GameLevel_12", 12, std::nullopt, false, false, false},
    {"GameLevel_13", 13, std::nullopt, false, false, false},
    {"GameLevel_14", 14, std::nullopt, false, false, false},
    {"GameLevel_15", 15, std::nullopt, false, false, false},
    {"GameLevel_16", 16, std::nullopt, false, false, false},
    {"GameLevel_17", 17, std::nullopt, false, false, false},
    {"GameLevel_18", 18, std::nullopt, false, false, false},
    {"GameLevel_19", 19, std::nullopt, false, false, false},
    {"GameLevel_20", 20, std::nullopt, false, false, false},
    {"GameLevel_21", 21, std::nullopt, false, false, false},
    {"GameLevel_22", 22, std::nullopt, false, false, false},
    {"GameLevel_23", 23, kDropAt320, true, false, false},
    {"GameLevel_24", 24, kDropAt320, true, false, false},
    {"GameLevel_25", 25, std::nullopt, true, false, true},
    // The three world-2 symbols unlock and record exactly as level 22 does.
    {"GameLevel2_2", 22, kDropAt540, false, false, false},
    {"GameLevel2_3", 22, kDropAt540, true, false, false},
    {"GameLevel2_10", 22, kDropAt540, false, false, false},
}};

}  // namespace

void GameLevel::registerAll(runtime::SymbolRegistry& registry) {
    for (const auto& traits : kLevels) {
        // Capturing the row by reference works because kLevels has static storage. GameLevel keeps
        // that reference in m_traits, so a row must outlive every level built from it.
        registry.add(traits.symbol, [&traits](const runtime::ClipInit& init) {
            return std::make_unique<GameLevel>(init, traits);
        });
    }
}

GameLevel::GameLevel(const runtime::ClipInit& init, const LevelTraits& traits)
    : Clip(init), m_traits(traits) {
    frame(1, [this] { start(); });
    frame(3, [this] {
        stop();
        showControls();
        if (m_traits.autoScroll) {
            root()["levelUP"]["levelUPMove"].gotoAndPlay(6);
        }
    });
    frame(4, [this] { exitPlay(); });
    frame(5, [this] {
        stop();
        hideControls();
        controls()["jumpFullControl"].setVisible(false);
        controls().gotoAndStop("EndDeviceMove");
    });
    // Completion has two variants, and both play on to frame 10, where restAfterCompletion() stops
    // the level.
    frame(6, [this] {
        if (m_traits.opensWorld2) {
            completeWorld();
        } else {
            complete();
        }
    });
    frame(10, [this] { restAfterCompletion(); });
    frame(11, [this] { fail(); });
    frame(14, [this] {
        stop();
        if (!m_traits.firstLevel) {
            stopFalling();
        }
    });
    // The retry moves the bottom wall to -161.25 and on the next frame back to 1020.3, before
    // frame 1 starts the new attempt.
    frame(15, [this] {
        stop();
        root()["wallButtom"].setY(-161.25);
        nextFrame();
    });
    frame(16, [this] {
        stop();
        root()["wallButtom"].setY(1020.3);
        gotoAndPlay(1);
    });
}

runtime::Ref GameLevel::store() const {
    return root()["PlayerInfoHolder"];
}

runtime::Ref GameLevel::controls() const {
    return root()["gameButtons"];
}

// Number 7 gives "Level1_7". Rows that share number 22, such as GameLevel_22 and GameLevel2_3,
// therefore share the slot "Level1_22".
std::string GameLevel::starSlot() const {
    return "Level1_" + std::to_string(m_traits.number);
}

// Resets what the last attempt left behind. Clearing starsPoints matters for complete(), which
// compares it with the stored best.
void GameLevel::start() {
    store()["stopAll1"].setNumber(0);
    root()["playGame"].setY(458.95);
    root()["GameResults"].gotoAndPlay(1);
    root()["Score"]["Score"].setText(store()["inGameScore"].text());
    root()["ScoreDistance"]["Score"].setNumber(0);
    store()["starsPoints"].setNumber(0);
    controls()["jumpBtnControl"].setVisible(true);
    if (m_traits.dropMovieAtStart) {
        root()["dropMovie"].setY(*m_traits.dropMovieAtStart);
    }
    // Sounds are stopped before the music starts; the other way round, the new music would be
    // silenced too.
    platform().sound.stopAll();
    store()["myGameSound"]["allMusic"].gotoAndPlay("msxPlayMusic");
    // LeftBtnMove1 starts and ends a run on its button only while JumpRL is 0.
    store()["JumpRL"].setNumber(0);
}

// Mode 0 shows the full-area jump control alone, mode 1 the three separate buttons. Other values
// leave visibility as it was. start() has already shown jumpBtnControl, so mode 0 has to hide it
// again.
void GameLevel::showControls() {
    const auto mode = store()["ControllerSwitch"];
    if (mode.equals(0)) {
        controls()["jumpFullControl"].setVisible(true);
        hideControls();
    } else if (mode.equals(1)) {
        controls()["runLeftbtn"].setVisible(true);
        controls()["jumpBtnControl"].setVisible(true);
        controls()["runRightbtn"].setVisible(true);
        controls()["jumpFullControl"].setVisible(false);
    }
}

// Frame 4 goes straight on to frame 5, which hides the controls and is where the level rests. The
// stopAll1 flag set here stays 1 until start() clears it.
void GameLevel::exitPlay() {
    stop();
    store()["stopAll1"].setNumber(1);
    root()["wallButtom"].setY(-161.25);
    nextFrame();
}

void GameLevel::hideControls() {
    controls()["runLeftbtn"].setVisible(false);
    controls()["jumpBtnControl"].setVisible(false);
    controls()["runRightbtn"].setVisible(false);
}

void GameLevel::complete() {
    if (m_traits.firstLevel) {
        root()["wallButtom"].setY(455.6);
    }
    hideControls();
    if (m_traits.dropMovieAtStart) {
        root()["dropMovie"].setY(0);
    }
    // Only finishing the newest open level unlocks another: with Levels at 7, completing level 7
    // makes it 8, while replaying level 3 leaves it at 7.
    if (store()["Levels"].equals(m_traits.number)) {
        store()["Levels"].increment();
    }
    const auto slot = store()[starSlot()];
    const auto stars = store()["starsPoints"];
    // A result equal to the stored one also passes, so it is written and saved again; a lower one
    // leaves the slot alone.
    if (runtime::value::textLessOrEqual(slot.text(), stars.text())) {
        slot.setText(stars.text());
        store()["mySavedData"].gotoAndPlay("reSaveLevel1");
    }
    root()["GameResults"].gotoAndPlay(6);
    play();
}

void GameLevel::completeWorld() {
    hideControls();
    // Done without a test, unlike in complete(), because the row that opens world 2 has no
    // dropMovieAtStart.
    root()["dropMovie"].setY(0);
    // Counts up from 0 only, so completing the level again leaves Levels2 unchanged.
    if (store()["Levels2"].equals(0)) {
        store()["Levels2"].increment();
    }
    const auto slot = store()[starSlot()];
    const auto stars = store()["starsPoints"];
    if (runtime::value::textLessOrEqual(slot.text(), stars.text())) {
        slot.setText(stars.text());
        store()["mySavedData"].gotoAndPlay("reSaveLevel2");
    }
    root()["GameResults"].gotoAndPlay("Game25Complate");
    play();
}

void GameLevel::restAfterCompletion() {
    stop();
    // completeWorld() may have sent the same clip to "reSaveLevel2" on frame 6. This second save
    // waits for frame 10, as a clip can play from only one place at a time.
    if (m_traits.opensWorld2) {
        store()["mySavedData"].gotoAndPlay("reSaveLevel1");
    }
    // Puts back the wall that complete() moved to 455.6 for the first level.
    if (m_traits.firstLevel) {
        root()["wallButtom"].setY(1020.3);
    } else {
        stopFalling();
    }
}

void GameLevel::fail() {
    root()["GameResults"].gotoAndPlay(11);
    hideControls();
    play();
}

// Halts the fall clip's timeline, and with it the passes that apply gravity and test for landings.
void GameLevel::stopFalling() {
    child("player1")["falling"].stop();
}

}  // namespace bw::play

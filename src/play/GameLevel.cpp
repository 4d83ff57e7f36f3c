/*
 * Runs a level from start to exit, completion, failure or replay, with one frame for each stage.
 * How a level behaves comes from the traits of its symbol, while what gets unlocked and saved
 * depends on its place, read from the root's label, so the two can differ. Frame 1 resets the
 * shared state and frame 3 rests during play. Completion starts on frame 6 and rests on 10,
 * failure starts on 11 and rests on 14, and frames 15 and 16 lead back to frame 1.
 */
#include "play/GameLevel.h"

#include <array>
#include <charconv>
#include <memory>

#include "platform/Platform.h"
#include "play/AutoScroll.h"
#include "runtime/Value.h"
#include "screens/GameResults.h"
#include "shell/GameState.h"
#include "shell/StageGeometry.h"

namespace bw::play {

namespace {

constexpr double kDropAt320 = -320;
constexpr double kDropAt540 = -540;
// Serves both as the highest number a label may carry and as the test for a world's end, so all
// worlds must have the same number of levels.
constexpr int kLastLevel = 25;

/// What sets a world's levels apart: the root's labels of its levels and the save store's command
/// for its group.
struct WorldRecords {
    std::string_view label;
    const char* saveCommand;
};

// The order is the world number: index 0 is world 1. Both the label lookup and the choice of save
// command rely on it.
constexpr std::array<WorldRecords, 3> kWorlds{{
    {"Level_", "reSaveLevel1"},
    {"Level2_", "reSaveLevel2"},
    // The world-3 group has no command of its own; its writing frame is entered directly.
    {"Level3_", "saveData4"},
}};

// symbol, place, dropMovie at start, auto-scroll, first level
constexpr std::array<LevelTraits, 75> kLevels{{
    {"GameLevel_1", {1, 1}, std::nullopt, false, true},
    {"GameLevel_2", {1, 2}, std::nullopt, false, false},
    {"GameLevel_3", {1, 3}, std::nullopt, false, false},
    {"GameLevel_4", {1, 4}, std::nullopt, false, false},
    {"GameLevel_5", {1, 5}, std::nullopt, false, false},
    {"GameLevel_6", {1, 6}, std::nullopt, false, false},
    {"GameLevel_7", {1, 7}, std::nullopt, false, false},
    {"GameLevel_8", {1, 8}, std::nullopt, false, false},
    {"GameLevel_9", {1, 9}, std::nullopt, false, false},
    {"GameLevel_10", {1, 10}, std::nullopt, false, false},
    {"GameLevel_11", {1, 11}, std::nullopt, false, false},
    {"GameLevel_12", {1, 12}, std::nullopt, false, false},
    {"GameLevel_13", {1, 13}, std::nullopt, false, false},
    {"GameLevel_14", {1, 14}, std::nullopt, false, false},
    {"GameLevel_15", {1, 15}, std::nullopt, false, false},
    {"GameLevel_16", {1, 16}, std::nullopt, false, false},
    {"GameLevel_17", {1, 17}, std::nullopt, false, false},
    {"GameLevel_18", {1, 18}, std::nullopt, false, false},
    {"GameLevel_19", {1, 19}, std::nullopt, false, false},
    {"GameLevel_20", {1, 20}, std::nullopt, false, false},
    {"GameLevel_21", {1, 21}, std::nullopt, false, false},
    {"GameLevel_22", {1, 22}, std::nullopt, false, false},
    {"GameLevel_23", {1, 23}, kDropAt320, true, false},
    {"GameLevel_24", {1, 24}, kDropAt320, true, false},
    {"GameLevel_25", {1, 25}, std::nullopt, true, false},
    {"GameLevel2_1", {2, 1}, kDropAt540, false, false},
    {"GameLevel2_2", {2, 2}, kDropAt540, false, false},
    {"GameLevel2_3", {2, 3}, kDropAt540, true, false},
    {"GameLevel2_4", {2, 4}, kDropAt540, false, false},
    {"GameLevel2_5", {2, 5}, kDropAt540, true, false},
    {"GameLevel2_6", {2, 6}, kDropAt540, false, false},
    {"GameLevel2_7", {2, 7}, kDropAt540, false, false},
    {"GameLevel2_8", {2, 8}, kDropAt540, true, false},
    {"GameLevel2_9", {2, 9}, kDropAt540, false, false},
    {"GameLevel2_10", {2, 10}, kDropAt540, false, false},
    {"GameLevel2_11", {2, 11}, kDropAt540, true, false},
    {"GameLevel2_12", {2, 12}, kDropAt540, false, false},
    {"GameLevel2_13", {2, 13}, kDropAt540, false, false},
    {"GameLevel2_14", {2, 14}, kDropAt540, true, false},
    {"GameLevel2_15", {2, 15}, kDropAt540, false, false},
    {"GameLevel2_16", {2, 16}, kDropAt540, false, false},
    {"GameLevel2_17", {2, 17}, kDropAt540, true, false},
    {"GameLevel2_18", {2, 18}, kDropAt540, false, false},
    {"GameLevel2_19", {2, 19}, kDropAt540, false, false},
    {"GameLevel2_20", {2, 20}, kDropAt540, true, false},
    {"GameLevel2_21", {2, 21}, kDropAt540, false, false},
    {"GameLevel2_22", {2, 22}, kDropAt540, false, false},
    {"GameLevel2_23", {2, 23}, kDropAt540, true, false},
    {"GameLevel2_24", {2, 24}, kDropAt540, false, false},
    {"GameLevel2_25", {2, 25}, kDropAt540, false, false},
    {"GameLevel3_1", {3, 1}, kDropAt540, true, false},
    {"GameLevel3_2", {3, 2}, kDropAt540, false, false},
    {"GameLevel3_3", {3, 3}, kDropAt540, false, false},
    {"GameLevel3_4", {3, 4}, kDropAt540, true, false},
    {"GameLevel3_5", {3, 5}, kDropAt540, false, false},
    {"GameLevel3_6", {3, 6}, kDropAt540, false, false},
    {"GameLevel3_7", {3, 7}, kDropAt540, true, false},
    {"GameLevel3_8", {3, 8}, kDropAt540, false, false},
    {"GameLevel3_9", {3, 9}, kDropAt540, false, false},
    {"GameLevel3_10", {3, 10}, kDropAt540, true, false},
    {"GameLevel3_11", {3, 11}, kDropAt540, false, false},
    {"GameLevel3_12", {3, 12}, kDropAt540, false, false},
    {"GameLevel3_13", {3, 13}, kDropAt540, true, false},
    {"GameLevel3_14", {3, 14}, kDropAt540, false, false},
    {"GameLevel3_15", {3, 15}, kDropAt540, false, false},
    {"GameLevel3_16", {3, 16}, kDropAt540, true, false},
    {"GameLevel3_17", {3, 17}, kDropAt540, false, false},
    {"GameLevel3_18", {3, 18}, kDropAt540, false, false},
    {"GameLevel3_19", {3, 19}, kDropAt540, true, false},
    {"GameLevel3_20", {3, 20}, kDropAt540, false, false},
    {"GameLevel3_21", {3, 21}, kDropAt540, false, false},
    {"GameLevel3_22", {3, 22}, kDropAt540, true, false},
    {"GameLevel3_23", {3, 23}, kDropAt540, false, false},
    {"GameLevel3_24", {3, 24}, kDropAt540, false, false},
    {"GameLevel3_25", {3, 25}, kDropAt540, true, false},
}};

}  // namespace

// Reads world and number from a root label: "Level2_7" matches the second prefix and gives world
// 2, level 7. No prefix is the start of another, so the order of the tests does not affect the
// result.
std::optional<LevelPlace> placeOfLabel(std::string_view label) {
    for (std::size_t index = 0; index < kWorlds.size(); ++index) {
        const auto prefix = kWorlds[index].label;
        if (!label.starts_with(prefix)) {
            continue;
        }
        const auto digits = label.substr(prefix.size());
        int number = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole rest must be a plain number from 1 to 25: "Level_7b", "Level_07" and
        // "Level_26" are refused. With nothing after the prefix, from_chars reports an error, and
        // that test comes first so that digits[0] is not read from an empty view.
        if (error != std::errc() || end != digits.data() + digits.size() || digits[0] == '0' ||
            number < 1 || number > kLastLevel) {
            return std::nullopt;
        }
        return LevelPlace{static_cast<int>(index) + 1, number};
    }
    return std::nullopt;
}

void GameLevel::registerAll(runtime::SymbolRegistry& registry) {
    for (const auto& traits : kLevels) {
        // The factory keeps a reference into kLevels, whose static storage outlives any clip built
        // later; a reference to a local copy would dangle.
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
        // Needs the scroll driver's clip to be in place on the root; levels without the trait
        // leave it where it rests.
        if (m_traits.autoScroll) {
            root()["levelUP"]["levelUPMove"].gotoAndPlay(AutoScroll::kMovingFrame);
        }
    });
    frame(4, [this] { exitPlay(); });
    // Reached through exitPlay. hideControls leaves the tilt group alone, so it is hidden
    // separately, and "EndDeviceMove" ends the steering.
    frame(5, [this] {
        stop();
        hideControls();
        controls()["jumpFullControl"].setVisible(false);
        controls().gotoAndStop("EndDeviceMove");
    });
    frame(6, [this] {
        if (endsWorldOne()) {
            completeWorldOne();
        } else {
            complete();
        }
    });
    frame(10, [this] { restAfterCompletion(); });
    frame(11, [this] { fail(); });
    frame(14, [this] {
        stop();
        // The first level keeps its fall clip running here, just as it does after completion.
        if (!m_traits.firstLevel) {
            stopFalling();
        }
    });
    // A replay passes through two frames: this one shifts the bottom wall away, and the next puts
    // it back before start() resets the level.
    frame(15, [this] {
        stop();
        root()["wallButtom"].setY(shell::geometry::kWallLeaving);
        nextFrame();
    });
    frame(16, [this] {
        stop();
        root()["wallButtom"].setY(shell::geometry::kWallInPlay);
        gotoAndPlay(1);
    });
}

shell::GameState GameLevel::state() const {
    return shell::GameState::of(root());
}

runtime::Ref GameLevel::controls() const {
    return root()["gameButtons"];
}

// Looks the place up once and keeps it, so later changes of the root's label have no effect on
// this clip. The first request comes with completion or the rest after it, not at the start. A
// label that names no level falls back to the symbol's own place, so the result is always a world
// from 1 to 3.
const LevelPlace& GameLevel::place() {
    if (!m_place) {
        const auto label = root().clip()->currentLabel();
        m_place = placeOfLabel(label);
        if (!m_place) {
            m_place = m_traits.home;
            platform().log.write(std::string("level: ") + m_traits.symbol + " stands on \"" +
                                 label + "\", no level's label; it plays as level " +
                                 std::to_string(m_place->number) + " of world " +
                                 std::to_string(m_place->world));
        }
    }
    return *m_place;
}

bool GameLevel::lastOfWorld() {
    return place().number == kLastLevel;
}

bool GameLevel::endsWorldOne() {
    return place().world == 1 && lastOfWorld();
}

// Undoes what an earlier run left in the shared state, which outlasts the level: the flag set by
// exitPlay, the height, the stars and the jump mark. The score is only shown again, not reset.
void GameLevel::start() {
    state().stopAll().setNumber(0);
    root()["playGame"].setY(shell::geometry::kLevelStartY);
    root()["GameResults"].gotoAndPlay(screens::GameResults::kIdleFrame);
    root()["Score"]["Score"].setText(state().inGameScore().text());
    root()["ScoreDistance"]["Score"].setNumber(0);
    state().starsPoints().setNumber(0);
    controls()["jumpBtnControl"].setVisible(true);
    // Levels without a value leave `dropMovie` where it stands.
    if (m_traits.dropMovieAtStart) {
        root()["dropMovie"].setY(*m_traits.dropMovieAtStart);
    }
    // Has to come before the music is started, or it would silence that too.
    platform().sound.stopAll();
    state().music().gotoAndPlay("msxPlayMusic");
    state().jumpRL().setNumber(0);
}

// Makes the same choice by mode as the controls do for themselves; a value other than 0 or 1
// changes nothing.
void GameLevel::showControls() {
    const auto mode = state().controllerSwitch();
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

void GameLevel::exitPlay() {
    stop();
    // Stays 1 until a level starts again and clears it.
    state().stopAll().setNumber(1);
    root()["wallButtom"].setY(shell::geometry::kWallLeaving);
    nextFrame();
}

// Covers the groups of button mode only. `jumpFullControl` is left out because showControls calls
// this in tilt mode right after showing that group.
void GameLevel::hideControls() {
    controls()["runLeftbtn"].setVisible(false);
    controls()["jumpBtnControl"].setVisible(false);
    controls()["runRightbtn"].setVisible(false);
}

// Handles all completions except that of world 1's last level. The unlocking comes first, then the
// best stars, then the results screen.
void GameLevel::complete() {
    if (m_traits.firstLevel) {
        root()["wallButtom"].setY(shell::geometry::kWallFirstLevelCompleted);
    }
    hideControls();
    if (m_traits.dropMovieAtStart) {
        root()["dropMovie"].setY(0);
    }
    // Level 7 of world 2 unlocks what follows it in its world; level 25 of world 2 opens world 3
    // instead.
    if (!lastOfWorld()) {
        state().unlockAfter(place().world, place().number);
    } else {
        state().openWorld(place().world + 1);
    }
    // Worlds count from 1 and the array from 0, so world 2 takes kWorlds[1] and its
    // "reSaveLevel2".
    keepBestStars(kWorlds[place().world - 1].saveCommand);
    if (lastOfWorld()) {
        root()["GameResults"].gotoAndPlay("Game25Complate");
    } else {
        root()["GameResults"].gotoAndPlay(screens::GameResults::kCompletedFrame);
    }
    play();
}

void GameLevel::completeWorldOne() {
    hideControls();
    // Done without the check in complete(): GameLevel_25 has no start value for `dropMovie`, so
    // that check would skip this step.
    root()["dropMovie"].setY(0);
    state().openWorld(2);
    // World 1's last level asks for the world-2 group here and for its own on frame 10.
    keepBestStars("reSaveLevel2");
    root()["GameResults"].gotoAndPlay("Game25Complate");
    play();
}

// Asks the store to write only if keepBest reports a result to save; otherwise no save command is
// sent from here.
void GameLevel::keepBestStars(const char* saveCommand) {
    if (state().keepBest(place().world, place().number)) {
        state().saveStore().gotoAndPlay(saveCommand);
    }
}

void GameLevel::restAfterCompletion() {
    stop();
    if (endsWorldOne()) {
        // Sent whether or not keepBest reported anything. It drives the same store clip as the
        // world-2 request on frame 6, so the two are kept on separate frames.
        state().saveStore().gotoAndPlay("reSaveLevel1");
    }
    // The first level moved its wall when it was completed, so the wall is put back here; the
    // other levels stop the fall clip instead.
    if (m_traits.firstLevel) {
        root()["wallButtom"].setY(shell::geometry::kWallInPlay);
    } else {
        stopFalling();
    }
}

// Nothing is unlocked or saved on failure; playing on leads to the rest on frame 14.
void GameLevel::fail() {
    root()["GameResults"].gotoAndPlay(screens::GameResults::kFailedFrame);
    hideControls();
    play();
}

void GameLevel::stopFalling() {
    child("player1")["falling"].stop();
}

}  // namespace bw::play

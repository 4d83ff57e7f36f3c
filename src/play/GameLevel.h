#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/Clip.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameState.h"

namespace bw::play {

/// Where a level stands in the game: its world (1 to 3) and its number there (1 to 25).
struct LevelPlace {
    int world;
    int number;
};

/// What sets one level symbol apart from the others; every level shares GameLevel's timeline.
struct LevelTraits {
    const char* symbol;
    /// The place the symbol's name gives it, played where the root's label names no level.
    LevelPlace home;
    /// Where frame 1 puts the root's `dropMovie`, and whether completion puts it back at 0.
    std::optional<double> dropMovieAtStart;
    /// Frame 3 starts the auto-scroll.
    bool autoScroll;
    /// Level 1 alone moves the bottom wall at completion and leaves its fall clip running on
    /// frames 10 and 14.
    bool firstLevel;
};

/// The place named by a root label, "Level_N" (world 1), "Level2_N" or "Level3_N"; nothing for
/// any other label.
[[nodiscard]] std::optional<LevelPlace> placeOfLabel(std::string_view label);

/// A level clip, `playGame` on its root frame. Frame 1 starts an attempt, frame 3 is play, 4 and
/// 5 the exit ("exitPlayGame"), 6 to 10 the completion ("GameComplate"), 11 to 14 the failure
/// ("GameOver"), 15 and 16 the retry ("reTry"), which runs on into frame 1 in the same tick. The
/// level's floor and character stand on frames 1 to 14 so that a retry creates them anew.
///
/// The world and number a level unlocks with and records under come from the root's label it was
/// started on, where each label has a symbol of its own: its world's counter (`Levels`,
/// `Levels2`, `Levels3`) is raised when it equals the number, its best stars go to
/// `LevelW_N`, and the save store is asked for that world's group. The last level of a world opens
/// the next world instead and shows the world-completed screen; world 3 opens nothing. On a frame
/// without a level label the level plays at the place its symbol's name gives, after one log line.
class GameLevel : public runtime::Clip {
public:
    GameLevel(const runtime::ClipInit& init, const LevelTraits& traits);

    /// Registers the 75 level symbols, `GameLevel_1` … `GameLevel_25`, `GameLevel2_1` …
    /// `GameLevel2_25` and `GameLevel3_1` … `GameLevel3_25`, each with its row of the level table.
    static void registerAll(runtime::SymbolRegistry& registry);

private:
    void start();
    void showControls();
    void exitPlay();
    void hideControls();
    void complete();
    void completeWorldOne();
    void completeLaterWorld();
    void keepBestStars(const char* saveCommand);
    void restAfterCompletion();
    void fail();
    void stopFalling();
    [[nodiscard]] shell::GameState state() const;
    [[nodiscard]] runtime::Ref controls() const;
    [[nodiscard]] const LevelPlace& place();
    [[nodiscard]] bool lastOfWorld();
    /// World 1's last level: it opens world 2 and asks for world 2's group before its own.
    [[nodiscard]] bool endsWorldOne();

    const LevelTraits& m_traits;
    std::optional<LevelPlace> m_place;
};

}  // namespace bw::play

#pragma once

#include <optional>
#include <string>

#include "runtime/Clip.h"
#include "runtime/SymbolRegistry.h"

namespace bw::play {

/// What sets one level symbol apart from the others; every level shares GameLevel's timeline.
struct LevelTraits {
    const char* symbol;
    /// The number compared with `Levels` to unlock the next level; its star slot is `Level1_N`.
    int number;
    /// Where frame 1 puts the root's `dropMovie`, and whether completion puts it back at 0.
    std::optional<double> dropMovieAtStart;
    /// Frame 3 starts the auto-scroll.
    bool autoScroll;
    /// Level 1 alone moves the bottom wall at completion and leaves its fall clip running on
    /// frames 10 and 14.
    bool firstLevel;
    /// The last level of world 1: completion opens world 2 and shows the world-completed screen.
    bool opensWorld2;
};

/// A level clip, `playGame` on its root frame. Frame 1 starts an attempt, frame 3 is play, 4 and
/// 5 the exit ("exitPlayGame"), 6 to 10 the completion ("GameComplate"), 11 to 14 the failure
/// ("GameOver"), 15 and 16 the retry ("reTry"), which runs on into frame 1 in the same tick. The
/// level's floor and character stand on frames 1 to 14 so that a retry creates them anew.
class GameLevel : public runtime::Clip {
public:
    GameLevel(const runtime::ClipInit& init, const LevelTraits& traits);

    /// Registers the 28 level symbols, `GameLevel_1` … `GameLevel_25`, `GameLevel2_2`,
    /// `GameLevel2_3` and `GameLevel2_10`, each with its row of the level table.
    static void registerAll(runtime::SymbolRegistry& registry);

private:
    void start();
    void showControls();
    void exitPlay();
    void hideControls();
    void complete();
    void completeWorld();
    void restAfterCompletion();
    void fail();
    void stopFalling();
    [[nodiscard]] runtime::Ref store() const;
    [[nodiscard]] runtime::Ref controls() const;
    [[nodiscard]] std::string starSlot() const;

    const LevelTraits& m_traits;
};

}  // namespace bw::play

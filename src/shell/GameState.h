#pragma once

#include <string_view>

#include "runtime/Ref.h"

namespace bw::shell {

/// The game's state, read and written through the state store `PlayerInfoHolder` (symbol
/// `Player1Infoholder`) on the root: every field stays the text the value rules make of it, so
/// the saved records, the scenarios' `expect` lines and the store's own layout read the same
/// texts; this class only names them. No other game file names the store or a field of it.
///
/// Every accessor returns a reference that is empty when the store is not on the stage (before the
/// root's first frame, in a test stage without it), through which reading gives the neutral value
/// and writing does nothing, as for any absent object.
class GameState {
public:
    /// The worlds and the levels of each; every world keeps 30 star slots, of which 25 are played.
    static constexpr int kWorlds = 3;
    static constexpr int kLevelsPerWorld = 25;
    static constexpr int kSlotsPerWorld = 30;

    /// The state kept by the store `store`.
    explicit GameState(runtime::Ref store);
    /// The state kept on the stage whose root is `root`.
    [[nodiscard]] static GameState of(const runtime::Ref& root);

    /// Whether the store is on the stage.
    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(m_store); }

    /// `Levels`, `Levels2`, `Levels3`: the highest level open in `world` (1 to 3); world 1 starts
    /// at 1, the others at 0, closed.
    [[nodiscard]] runtime::Ref levels(int world) const;
    /// `Level1_N`, `Level2_N`, `Level3_N`: the best star rating of level `number` (slots 1 to 30)
    /// of `world`, empty or 0 before it was completed.
    [[nodiscard]] runtime::Ref bestStars(int world, int number) const;

    /// After a completion of level `number` of `world` (not its last): opens the next level when
    /// it was the highest open.
    void unlockAfter(int world, int number) const;
    /// Opens `world` (its counter from 0 to 1) when it is closed; nothing for a world past the
    /// last.
    void openWorld(int world) const;
    /// Keeps the stars of this attempt as level `number`'s best of `world` when they are no fewer
    /// than the best (compared as texts, as the store always did); whether they were kept.
    [[nodiscard]] bool keepBest(int world, int number) const;

    /// `starsPoints`: the star bubbles collected in this attempt.
    [[nodiscard]] runtime::Ref starsPoints() const;
    /// `inGameScore`: the coins of the whole game.
    [[nodiscard]] runtime::Ref inGameScore() const;
    /// `coinSound`: set by the results' star rating; nothing reads it.
    [[nodiscard]] runtime::Ref coinSound() const;

    /// `stopAll1`: 1 while play is halted (pause, results, exit), 0 in play.
    [[nodiscard]] runtime::Ref stopAll() const;
    /// `Jump`: 1 while a jump rises.
    [[nodiscard]] runtime::Ref jump() const;
    /// `JumpRL`: 1 from the take-off of a jump to its landing.
    [[nodiscard]] runtime::Ref jumpRL() const;
    /// `leftMove`, `rightMove`: 1 while that run button is held.
    [[nodiscard]] runtime::Ref leftMove() const;
    [[nodiscard]] runtime::Ref rightMove() const;
    /// `doubleJump`: 1 to show the jump button earlier in the landing.
    [[nodiscard]] runtime::Ref doubleJump() const;

    /// `ControllerSwitch`: 0 tilt steering, 1 the on-screen buttons.
    [[nodiscard]] runtime::Ref controllerSwitch() const;
    /// `SoundLevels`: 0 sound off, 1 on.
    [[nodiscard]] runtime::Ref soundLevels() const;
    /// `saveSoundFX`, `saveMusicFX`: the volumes of the effects and of the music, 0 to 1.
    [[nodiscard]] runtime::Ref saveSoundFX() const;
    [[nodiscard]] runtime::Ref saveMusicFX() const;
    /// `noInternet`: 1 when the last check reached the web site, 0 when it did not.
    [[nodiscard]] runtime::Ref noInternet() const;

    /// The store clip itself.
    [[nodiscard]] const runtime::Ref& store() const { return m_store; }
    /// The save store `mySavedData`, the store's child.
    [[nodiscard]] runtime::Ref saveStore() const;
    /// The sound director `myGameSound`, the store's child, and its effect and music players
    /// `gameEffects` and `allMusic`.
    [[nodiscard]] runtime::Ref gameSound() const;
    [[nodiscard]] runtime::Ref effects() const;
    [[nodiscard]] runtime::Ref music() const;

private:
    [[nodiscard]] runtime::Ref field(std::string_view name) const;

    runtime::Ref m_store;
};

}  // namespace bw::shell

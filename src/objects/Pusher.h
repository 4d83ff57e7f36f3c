#pragma once

#include "objects/PusherTraits.h"
#include "runtime/Clip.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameState.h"

namespace bw::objects {

/// A pusher: a level object around its bubble `MovePlayer1` that, when the character touches the
/// bubble, bursts it (bubble to frame 6, playing), sends the row's trigger commands and throws
/// the character along a fixed path, one step per tick. Every pusher symbol shares this timeline
/// and is told apart by its row of the pusher table (PusherTraits).
///
/// Fixed layout: frame 1 tests (on contact: trigger, go to frame 4 and play); frame 3 stops and
/// then retires the bubble if it overlaps `wallButtom`, stays stopped if `stopAll1` reads 1, and
/// otherwise goes to frame 1 and plays, testing again in the same tick.
///
/// Selector layout: frame 3 tests (on contact: trigger, go to frame 6 and play); frame 5 stops and
/// then halts at frame 19 if `stopAll1` reads 1, hands over if the selector's chooser
/// `changeText.changeText` reads 1, retires the bubble if it overlaps `wallButtom`, and otherwise
/// goes to frame 3 and plays.
///
/// On each push frame the character is moved (y, then x) and the level scrolled, then an upward
/// step that leaves `player1` overlapping `wallTop` and a sideways step that leaves it overlapping
/// the wall in its direction are taken back. Members that stop on an end frame are spent; the
/// others play on to their last frame and wrap around to their armed frames. A retired bubble
/// moves to x -600 within the pusher.
class Pusher : public runtime::Clip {
public:
    Pusher(const runtime::ClipInit& init, const PusherTraits& traits);

    /// Registers the 21 pusher symbols, each with its row of the pusher table.
    static void registerAll(runtime::SymbolRegistry& registry);

    /// Where a retired bubble goes, out of the screen to the left.
    static constexpr double kRetiredBubbleX = -600;
    /// The frame a selector member halts on when it finds `stopAll1` at 1.
    static constexpr int kSelectorHaltFrame = 19;

private:
    void armFixed();
    void armSelector();
    [[nodiscard]] bool touched() const;
    void trigger(int pushFrame);
    void push(const PushStep& step);
    void end(const EndAction& action);
    void send(unsigned commands);
    void pose(const char* label) const;
    [[nodiscard]] bool bubbleRetires() const;
    void handOver();

    [[nodiscard]] runtime::Ref player() const;
    [[nodiscard]] runtime::Ref bubble() const { return child("MovePlayer1"); }
    [[nodiscard]] shell::GameState state() const { return shell::GameState::of(root()); }
    [[nodiscard]] runtime::Ref jumpControl() const;

    const PusherTraits& m_traits;
};

}  // namespace bw::objects

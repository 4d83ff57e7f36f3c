#pragma once

#include <array>

namespace bw::objects {

/// Where a pusher stands, which sets its armed frames and how it reaches the character.
enum class PusherLayout {
    /// Placed in the level clip; reaches `player1` of its parent. Tests on frame 1, checks on
    /// frame 3, pushes from frame 4.
    Fixed,
    /// Placed on a frame of a pusher selector; reaches `player1` of its grandparent. Tests on
    /// frame 3, checks on frame 5 (and may hand over), pushes from frame 6, halts on frame 19.
    Selector,
};

/// The character's box that a pusher tests against its bubble.
enum class TestBox {
    Feet,   ///< `player1.Player1Base`
    Body,   ///< `player1.Player1Box`
    Whole,  ///< the whole character clip `player1`
};

/// Commands a pusher sends on its trigger, its push frames and its end frames, as flags.
namespace sends {
/// `Jump` = "0".
inline constexpr unsigned kClearJump = 1U << 0;
/// The fall clip to "stopFall", stopped.
inline constexpr unsigned kHalt = 1U << 1;
/// The jump clip to frame 1, playing (ends a lift under way).
inline constexpr unsigned kReset = 1U << 2;
/// `gameButtons.jumpBtnControl` hidden.
inline constexpr unsigned kHideJumpControl = 1U << 3;
/// `player1` to "stopMovie", stopped.
inline constexpr unsigned kStopMovie = 1U << 4;
/// The pusher stops where it is; on an end frame this leaves it spent.
inline constexpr unsigned kStop = 1U << 5;
/// `gameButtons.jumpBtnControl` shown.
inline constexpr unsigned kShowJumpControl = 1U << 6;
/// `gameButtons.jumpBtnControl.jumpBtn` shown.
inline constexpr unsigned kShowJumpButton = 1U << 7;
/// The fall clip to "startFall", stopped (which resumes the fall loop).
inline constexpr unsigned kStartFall = 1U << 8;
}  // namespace sends

/// Which player a trigger's sound label goes to.
enum class SoundPlayer {
    None,
    Effects,   ///< `PlayerInfoHolder.myGameSound.gameEffects`
    Director,  ///< `PlayerInfoHolder.myGameSound` itself
};

/// A sound label sent with a go-to that plays the player.
struct SoundCue {
    SoundPlayer player = SoundPlayer::None;
    const char* label = nullptr;
};

/// What a pusher sends when the character touches its bubble, besides bursting the bubble.
struct Trigger {
    unsigned sends = 0;
    /// The label the animation controller is sent to and played at, or null.
    const char* pose = nullptr;
    SoundCue sound;
};

/// The steps of a stretch of push frames, made on each of its frames. x to the right and y
/// downward are positive; `scroll` is added to `playGame.y`.
struct PushStep {
    int first = 0;  ///< 0 marks an unused entry
    int last = 0;
    double dx = 0;
    double dy = 0;
    double scroll = 0;
    /// Commands repeated on each of these frames, after the steps.
    unsigned sends = 0;
};

/// What a pusher does on one of its frames after the push.
struct EndAction {
    int frame = 0;  ///< 0 marks an unused entry
    unsigned sends = 0;
    /// The label the animation controller is sent to and played at, or null.
    const char* pose = nullptr;
};

/// How a selector member hands over when the chooser reads 1.
enum class HandOver {
    NextFrame,   ///< steps the selector to its next frame
    FirstFrame,  ///< sends the selector to frame 1 and stops it
};

/// One pusher symbol: everything that sets it apart from the other pushers of its layout.
struct PusherTraits {
    const char* symbol = nullptr;
    PusherLayout layout = PusherLayout::Fixed;
    TestBox box = TestBox::Feet;
    Trigger trigger;
    std::array<PushStep, 4> steps{};
    std::array<EndAction, 2> ends{};
    HandOver handOver = HandOver::NextFrame;
};

}  // namespace bw::objects

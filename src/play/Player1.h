#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The character, `player1` in each level; its origin is the bottom centre of its feet. It holds
/// the feet box `Player1Base`, the landing-sound box `Player1SoundB`, the body box `Player1Box`,
/// the fall clip `falling` and the animation controller `player1Controller`.
///
/// Frame 1 hides the three boxes and the fall clip (overlap tests still use them); the clip plays
/// on and rests on frame 5, which sets the fall clip playing. Frame 6, "stopMovie", stops the
/// character and its fall clip.
class Player1 : public runtime::Clip {
public:
    explicit Player1(const runtime::ClipInit& init);
};

}  // namespace bw::play

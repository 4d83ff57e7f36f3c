#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// A jump animation of 20 frames, on one frame of `jumping` inside the controller. Frame 17,
/// sixteen frames in as the lift ends, lowers the character's landing-sound box `Player1SoundB`
/// to frame 5; frame 20 stops and, while the controller still holds `jumping`, sends the
/// controller to "moveLanding".
class _4MoveUp1 : public runtime::Clip {
public:
    explicit _4MoveUp1(const runtime::ClipInit& init);
};

}  // namespace bw::play

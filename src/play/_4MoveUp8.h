#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// A jump animation of 23 frames, on one frame of `jumping` inside the controller. Frame 17,
/// sixteen frames in as the lift ends, lowers the character's landing-sound box `Player1SoundB`
/// to frame 5; frame 23 stops and, while the controller still holds `jumping`, sends the
/// controller to "moveLanding".
class _4MoveUp8 : public runtime::Clip {
public:
    explicit _4MoveUp8(const runtime::ClipInit& init);
};

}  // namespace bw::play

#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// A jump animation, on one frame of `jumping` inside the controller; the ten symbols
/// `_4MoveUp1` … `_4MoveUp10` share it and differ only in their length (20 to 26 frames). Frame
/// 17, sixteen frames in as the lift ends, lowers the character's landing-sound box
/// `Player1SoundB` to frame 5; the last frame stops and, while the controller still holds
/// `jumping`, sends the controller to "moveLanding".
class JumpAnimation : public runtime::Clip {
public:
    explicit JumpAnimation(const runtime::ClipInit& init);
};

}  // namespace bw::play

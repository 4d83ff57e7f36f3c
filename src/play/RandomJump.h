#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The jump animation `jumping` on the controller's jump stretch. Each of its ten frames holds
/// one jump animation (`_4MoveUp1` … `_4MoveUp10`). Frame 1 picks one of the ten with equal
/// chance, 1 + ⌊10 × a uniform random number⌋, goes there and stops; frames 2 to 10 stop. When
/// frame 1 itself is picked the clip stays on it.
class RandomJump : public runtime::Clip {
public:
    explicit RandomJump(const runtime::ClipInit& init);
};

}  // namespace bw::play

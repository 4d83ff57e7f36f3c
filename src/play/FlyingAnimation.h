#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// `_5MoveFlying`: The flying animation, on the controller's "moveFly" stretch: frame 16 stops and
/// sends the controller to "moveJump".
class FlyingAnimation : public runtime::Clip {
public:
    explicit FlyingAnimation(const runtime::ClipInit& init);
};

}  // namespace bw::play

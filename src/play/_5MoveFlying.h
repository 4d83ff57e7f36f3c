#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The flying animation, on the controller's "moveFly" stretch: frame 16 stops and sends the
/// controller to "moveJump".
class _5MoveFlying : public runtime::Clip {
public:
    explicit _5MoveFlying(const runtime::ClipInit& init);
};

}  // namespace bw::play

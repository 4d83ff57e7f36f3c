#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// A run-end clip of the right side, `runRightEnd` in the controls. It rests on frame 4; sent on
/// ("endRun", frame 5) it ends the right button move on frame 10 by sending the parent's
/// `movingRight` to its idle frame 5, and on frame 15 stops and restarts its parent from frame 1.
class _3MoveRight2 : public runtime::Clip {
public:
    explicit _3MoveRight2(const runtime::ClipInit& init);
};

}  // namespace bw::play

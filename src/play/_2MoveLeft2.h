#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// A run-end clip of the left side, `runLeftEnd` in the controls. It rests on frame 4; sent on
/// ("endRun", frame 5) it ends the left button move on frame 10 by sending the parent's
/// `movingLeft` to its idle frame 5, and on frame 15 stops and restarts its parent from frame 1.
class _2MoveLeft2 : public runtime::Clip {
public:
    explicit _2MoveLeft2(const runtime::ClipInit& init);
};

}  // namespace bw::play

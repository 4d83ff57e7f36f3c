#pragma once

#include "play/RunSide.h"
#include "runtime/Clip.h"

namespace bw::play {

/// A run-end clip of the controls: `runLeftEnd` (`_2MoveLeft2`) or `runRightEnd`
/// (`_3MoveRight2`), by its side. It rests on frame 4; sent on ("endRun", frame 5) it ends the
/// side's button move on frame 10 by sending the parent's move driver of that side to its idle
/// frame 5, and on frame 15 stops and restarts its parent from frame 1.
class RunEnd : public runtime::Clip {
public:
    RunEnd(const runtime::ClipInit& init, const RunSide& side);

private:
    RunSide m_side;
};

}  // namespace bw::play

#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// `_2MoveLeft`: The run animation, both `leftMove` and `rightMove` on the controller's run
/// stretches. It plays from frame 1 and holds the running pose on frame 13 while the run goes on.
/// "endRun" (frame 14) plays the run out: frame 19 plays, frame 24 stops and sends the controller
/// to frame 1, playing.
class RunAnimation : public runtime::Clip {
public:
    explicit RunAnimation(const runtime::ClipInit& init);
};

}  // namespace bw::play

#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// `levelUPMoveLand`: The scroll trigger of a moving platform, its child `levelUP`. Created with
/// the platform, its frame 1 sends the root's scroll driver `levelUP` a pulse and it stops at
/// frame 5. The platform plays it on every tick of a landing: the first play reaches frame 6, one
/// more pulse, and stops at frame 8; every later play reaches frame 9, which steps back to frame 8
/// without a pulse.
class PlatformScrollTrigger : public runtime::Clip {
public:
    explicit PlatformScrollTrigger(const runtime::ClipInit& init);
};

}  // namespace bw::play

#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// `levelMoveUp`: The auto-scroll, `levelUPMove` inside the scroll driver. It plays to frame 5 and
/// rests there. Sent to frame 6 and played, it moves the level clip `playGame` 7 px down at once,
/// and from the next tick on enters frame 7 and returns to frame 6 every tick, 14 px per tick,
/// until it is stopped or sent back to frame 1. Without a level clip on the root the steps do
/// nothing.
class AutoScroll : public runtime::Clip {
public:
    /// Played from here, the auto-scroll moves the level every tick.
    static constexpr int kMovingFrame = 6;

    explicit AutoScroll(const runtime::ClipInit& init);

private:
    void step() const;
};

}  // namespace bw::play

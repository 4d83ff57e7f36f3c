#pragma once

#include "runtime/Clip.h"

namespace bw::objects {

/// A bubble carried by a pusher as its `MovePlayer1`, holding a star. It plays in and rests idle
/// on frame 5; the pusher sends it to frame 6 and plays it (the burst), and on frame 20, 14 ticks
/// later, it stops and counts the star once on `starsPoints`, by the whole-number increment; the
/// coin counters stay as they are. Frame 20 has no area, so a burst bubble can no longer be
/// touched.
class ArrowBubbleCoinRed : public runtime::Clip {
public:
    explicit ArrowBubbleCoinRed(const runtime::ClipInit& init);
};

}  // namespace bw::objects

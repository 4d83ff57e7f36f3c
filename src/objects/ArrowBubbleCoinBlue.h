#pragma once

#include "runtime/Clip.h"

namespace bw::objects {

/// A bubble carried by a pusher as its `MovePlayer1`, holding a coin. It plays in and rests idle
/// on frame 5; the pusher sends it to frame 6 and plays it (the burst), and on frame 20, 14 ticks
/// later, it stops and counts the coin once: the coin counter `Score.Score` by the increment rule,
/// the game's total `inGameScore` by the whole-number increment. Frame 20 has no area, so a burst
/// bubble can no longer be touched.
class ArrowBubbleCoinBlue : public runtime::Clip {
public:
    explicit ArrowBubbleCoinBlue(const runtime::ClipInit& init);
};

}  // namespace bw::objects

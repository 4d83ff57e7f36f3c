#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The height computation, `distanceCal` inside the height meter: three frames alike in a loop,
/// so every tick it plays it writes into `ScoreDistance.Score` the text of
/// (`playGame.y` − 458.9) / 200, cut to its first five characters, or "0" when that cut text
/// reads as a number below 0. Without a level clip on the root it does nothing.
class DistanceCal : public runtime::Clip {
public:
    explicit DistanceCal(const runtime::ClipInit& init);

private:
    void measure() const;
};

}  // namespace bw::play

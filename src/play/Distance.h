#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The height meter, `ScoreDistance` on the root: its text field `Score` holds the height and its
/// child `distanceCal` computes it. Frame 1 stops and hides the meter; nothing shows it again.
class Distance : public runtime::Clip {
public:
    explicit Distance(const runtime::ClipInit& init);
};

}  // namespace bw::play

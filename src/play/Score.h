#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The coin counter, `Score` on the root: its text field `Score` holds the coins of the attempt.
/// Frame 1 stops and hides the counter; nothing shows it again.
class Score : public runtime::Clip {
public:
    explicit Score(const runtime::ClipInit& init);
};

}  // namespace bw::play

#pragma once

#include "runtime/Clip.h"

namespace bw::bench {

/// A benchmark's busy clip: it moves a little on each of its frames and comes back on its last,
/// so that every tick runs an action in it.
class MovingLeaf : public runtime::Clip {
public:
    explicit MovingLeaf(const runtime::ClipInit& init) : Clip(init) {
        for (int number = 1; number < totalFrames(); ++number) {
            frame(number, [this] { setX(x() + 1); });
        }
        frame(totalFrames(), [this] { setX(x() - (totalFrames() - 1)); });
    }
};

}  // namespace bw::bench

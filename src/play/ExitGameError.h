#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The level's exit clip, on the level's frame 5 only: it hides itself, and four ticks after it
/// came into being puts the bottom wall back at its play position and returns the root to the
/// main-menu frame.
class ExitGameError : public runtime::Clip {
public:
    explicit ExitGameError(const runtime::ClipInit& init);
};

}  // namespace bw::play

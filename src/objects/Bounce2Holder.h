#pragma once

#include "runtime/Clip.h"

namespace bw::objects {

/// The clip that carries a `Bounce2Moving` pad, its child `bounce2Moving`, to and fro: on each of
/// its frames 1 to 40 it moves right by kSlideStep, on each of its frames 41 to 80 back left by as
/// much, and it loops, so it sweeps 120 px right of where the level places it and back.
class Bounce2Holder : public runtime::Clip {
public:
    explicit Bounce2Holder(const runtime::ClipInit& init);

    /// How far it moves on each frame.
    static constexpr double kSlideStep = 3;
    /// Frames of each sweep; the timeline holds two.
    static constexpr int kSweepFrames = 40;
};

}  // namespace bw::objects

#pragma once

#include "runtime/Clip.h"

namespace bw::objects {

/// The pusher chooser `changeText` of a pusher selector: a hidden clip whose text field
/// `changeText` the selector members read at their checks. Frame 1 hides it; from frame 6 on it
/// runs a cycle of 137 ticks, reading "0" on frames 6 to 109 (104 ticks) and "1" on frames 110 to
/// 142 (33 ticks), with frame 143 going back to frame 6. No random number is drawn.
class RandomBounceChose : public runtime::Clip {
public:
    explicit RandomBounceChose(const runtime::ClipInit& init);

    static constexpr int kCycleStartFrame = 6;
    static constexpr int kHandOverFrame = 110;
};

}  // namespace bw::objects

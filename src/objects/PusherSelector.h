#pragma once

#include "runtime/Clip.h"

namespace bw::objects {

/// A pusher selector in the level clip: one selector member on each of its frames (placed on that
/// frame only) and the chooser `changeText` on all of them. It rests on the frame it is sent to,
/// so a member's hand-over (a step to the next frame, or `_3ExtraPushLeftUP1Random`'s go-to to
/// frame 1) swaps in the next member, created anew at its frame 1.
class PusherSelector : public runtime::Clip {
public:
    explicit PusherSelector(const runtime::ClipInit& init);
};

}  // namespace bw::objects

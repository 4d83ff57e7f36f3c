/*
 * Slides the clip by a relative step per frame, so the two sweeps must match: 40 frames of 3 px
 * give 120 px out and the same back, with no drift.
 */
#include "objects/Bounce2Holder.h"

namespace bw::objects {

Bounce2Holder::Bounce2Holder(const runtime::ClipInit& init) : Clip(init) {
    for (int number = 1; number <= kSweepFrames; ++number) {
        frame(number, [this] { self().setX(self().x() + kSlideStep); });
    }
    for (int number = kSweepFrames + 1; number <= 2 * kSweepFrames; ++number) {
        frame(number, [this] { self().setX(self().x() - kSlideStep); });
    }
}

}  // namespace bw::objects

#pragma once

#include "runtime/Clip.h"

namespace bw::objects {

/// A platform that scrolls the level when first landed on: a `Land` with a second child, the
/// scroll trigger `levelUP` (symbol `levelUPMoveLand`). Frame 6 plays the trigger before it hides
/// the landing strip; the trigger itself sees to it that only the first landing gives a pulse.
class LandMoving : public runtime::Clip {
public:
    explicit LandMoving(const runtime::ClipInit& init);
};

}  // namespace bw::objects

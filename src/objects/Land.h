#pragma once

#include "runtime/Clip.h"

namespace bw::objects {

/// A platform of the level's `floor1`, with its landing strip `landHitArea`. It rests idle on
/// frame 5. The fall clip sends it to frame 6 and plays it on every tick of a landing; frame 6
/// hides the strip (landings still count on it, overlap tests ignore the visible flag), and once
/// the character has left it plays on to frame 10 and rests there, landed on.
class Land : public runtime::Clip {
public:
    /// Played from here, the platform shows it has been landed on.
    static constexpr int kLandedFrame = 6;

    explicit Land(const runtime::ClipInit& init);
};

}  // namespace bw::objects

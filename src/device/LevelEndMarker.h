#pragma once

#include "runtime/Clip.h"

namespace bw::device {

/// `QuiteGame2`: `endgame2`, an invisible clip on every root frame that the results overlay moves
/// between its frames (6 when a level is completed, 1 again from the completed screen's buttons).
/// Frame 1 hides it and plays on, frames 5 and 6 rest. It registers nothing and changes nothing
/// else.
class LevelEndMarker : public runtime::Clip {
public:
    /// Where the results overlay moves it once a level is completed; it starts over from its first
    /// frame when the completed screen is left.
    static constexpr int kCompletedFrame = 6;

    explicit LevelEndMarker(const runtime::ClipInit& init);
};

}  // namespace bw::device

#pragma once

#include "runtime/Clip.h"

namespace bw::device {

/// `endgame2`, an invisible clip on every root frame that the results overlay moves between its
/// frames (6 when a level is completed, 1 again from the completed screen's buttons). Frame 1
/// hides it and plays on, frames 5 and 6 rest. It registers nothing and changes nothing else.
class QuiteGame2 : public runtime::Clip {
public:
    explicit QuiteGame2(const runtime::ClipInit& init);
};

}  // namespace bw::device

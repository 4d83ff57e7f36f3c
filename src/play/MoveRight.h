#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The right move driver `movingRight` of the controls, invisible. Frame 1 hides it and clears
/// `rightMove`; frame 5 is the idle rest (`rightMove` "0"). A press sends it to frame 6 and plays:
/// `rightMove` becomes "1", and frames 8 to 12 each move `player1` 12 px right unless that runs it
/// into `wallRight`; frame 12 goes back to frame 6, so a held button moves 60 px every six ticks.
class MoveRight : public runtime::Clip {
public:
    explicit MoveRight(const runtime::ClipInit& init);

private:
    void step();
    [[nodiscard]] runtime::Ref held() const;
};

}  // namespace bw::play

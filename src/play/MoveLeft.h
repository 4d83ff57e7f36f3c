#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The left move driver `movingLeft` of the controls, invisible. Frame 1 hides it and clears
/// `leftMove`; frame 5 is the idle rest (`leftMove` "0"). A press sends it to frame 6 and plays:
/// `leftMove` becomes "1", and frames 8 to 12 each move `player1` 12 px left unless that runs it
/// into `wallLeft`; frame 12 goes back to frame 6, so a held button moves 60 px every six ticks.
class MoveLeft : public runtime::Clip {
public:
    explicit MoveLeft(const runtime::ClipInit& init);

private:
    void step();
    [[nodiscard]] runtime::Ref held() const;
};

}  // namespace bw::play

#pragma once

#include "play/RunSide.h"
#include "runtime/Clip.h"

namespace bw::play {

/// A move driver of the controls, invisible: `movingLeft` (`MoveLeft`) or `movingRight`
/// (`MoveRight`), by its side. Frame 1 hides it and clears its `held` field; frame 5 is the idle
/// rest (`held` "0"). A press sends it to frame 6 and plays: `held` becomes "1", and frames 8 to
/// 12 each move `player1` 12 px towards its side unless that runs it into the side's wall; frame
/// 12 goes back to frame 6, so a held button moves 60 px every six ticks.
class MoveDriver : public runtime::Clip {
public:
    /// The driver at rest, and stepping the character on.
    static constexpr int kStopFrame = 5;
    static constexpr int kRunFrame = 6;

    MoveDriver(const runtime::ClipInit& init, const RunSide& side);

private:
    void step();
    [[nodiscard]] runtime::Ref held() const;

    RunSide m_side;
};

}  // namespace bw::play

#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// A scroll zone near the top of the screen: `MoveControllerTop` with steps of kTopStep, and the
/// stronger one at the very top, `MoveControllerTop2`, with steps of kVeryTopStep. Frames 1 to 4
/// each move the level clip `playGame` one step down while the character's feet
/// `playGame.player1.Player1Base` overlap the child zone `MoveUp`; frame 5 stops, tests and steps
/// too, then goes back to frame 1, which tests and steps again in the same tick: five steps in
/// every four ticks while the feet stay in the zone.
class TopScrollZone : public runtime::Clip {
public:
    TopScrollZone(const runtime::ClipInit& init, double step);

    /// The step of `MoveControllerTop`, in pixels.
    static constexpr double kTopStep = 12;
    /// The step of `MoveControllerTop2`, in pixels.
    static constexpr double kVeryTopStep = 15;

private:
    void followFeet() const;

    double m_step;
};

}  // namespace bw::play

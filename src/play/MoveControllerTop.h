#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// A scroll zone near the top of the screen. Frames 1 to 4 each move the level clip `playGame`
/// 12 px down while the character's feet `playGame.player1.Player1Base` overlap the child zone
/// `MoveUp`; frame 5 stops, tests and steps too, then goes back to frame 1, which tests and steps
/// again in the same tick: five steps in every four ticks while the feet stay in the zone.
class MoveControllerTop : public runtime::Clip {
public:
    explicit MoveControllerTop(const runtime::ClipInit& init);

private:
    void followFeet() const;
};

}  // namespace bw::play

#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The stronger scroll zone at the very top of the screen: the timeline of MoveControllerTop with
/// steps of 15 px, five steps in every four ticks while the character's feet
/// `playGame.player1.Player1Base` overlap the child zone `MoveUp`.
class MoveControllerTop2 : public runtime::Clip {
public:
    explicit MoveControllerTop2(const runtime::ClipInit& init);

private:
    void followFeet() const;
};

}  // namespace bw::play

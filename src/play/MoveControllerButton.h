#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The scroll zone near the bottom of the screen, four frames in a loop. Every frame moves the
/// level clip `playGame` 6 px back up while the character's feet `playGame.player1.Player1Base`
/// overlap the child zone `MoveDown` and `playGame.y` is at least 458, so the level never comes
/// back past its start position by more than one step.
class MoveControllerButton : public runtime::Clip {
public:
    explicit MoveControllerButton(const runtime::ClipInit& init);

private:
    void followFeet() const;
};

}  // namespace bw::play

#pragma once

#include "runtime/Clip.h"
#include "shell/GameState.h"

namespace bw::play {

/// `_6Landing`: The landing animation, on the controller's "moveLanding" stretch. Frame 2 sets
/// `JumpRL` to 0, shows the jump button early when `doubleJump` reads 1, and resumes a held run:
/// the controller goes to "moveLeft" when `leftMove` reads 1, otherwise to "moveRight" when
/// `rightMove` does. Frame 10 shows the jump button. Frame 15 stops, sets `Jump` to 0 and sends the
/// controller back to standing (frame 1).
class LandingAnimation : public runtime::Clip {
public:
    explicit LandingAnimation(const runtime::ClipInit& init);

private:
    [[nodiscard]] shell::GameState state() const;
    [[nodiscard]] runtime::Ref jumpButton() const;
};

}  // namespace bw::play

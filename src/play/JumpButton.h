#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// A jump control with its button `jumpBtn`: the jump group `jumpBtnControl` of button mode
/// (`JumpBtnMove1`) or the jump control `jumpFullControl` of tilt mode (`JumpBtnMove2Full`),
/// whose button covers the play area. It plays from frame 1; frame 5 stops, puts touch input into
/// touch-point mode and arms `jumpBtn`: a click or a touch begin sends the character's animation
/// controller to "moveJump" and plays the "sfxJumpHard" effect.
class JumpButton : public runtime::Clip {
public:
    explicit JumpButton(const runtime::ClipInit& init);

private:
    void armButton();
    void jump();
};

}  // namespace bw::play

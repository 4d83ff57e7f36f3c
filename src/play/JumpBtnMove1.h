#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The jump group `jumpBtnControl` of button mode. It plays from frame 1; frame 5 stops, puts
/// touch input into touch-point mode and arms its button `jumpBtn`: a click or a touch begin
/// sends the character's animation controller to "moveJump" and plays the "sfxJumpHard" effect.
class JumpBtnMove1 : public runtime::Clip {
public:
    explicit JumpBtnMove1(const runtime::ClipInit& init);

private:
    void armButton();
    void jump();
};

}  // namespace bw::play

#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The jump control `jumpFullControl` of tilt mode, whose button `jumpBtn` covers the play area.
/// It plays from frame 1; frame 5 stops, puts touch input into touch-point mode and arms
/// `jumpBtn`: a click or a touch begin sends the character's animation controller to "moveJump"
/// and plays the "sfxJumpHard" effect.
class JumpBtnMove2Full : public runtime::Clip {
public:
    explicit JumpBtnMove2Full(const runtime::ClipInit& init);

private:
    void armButton();
    void jump();
};

}  // namespace bw::play

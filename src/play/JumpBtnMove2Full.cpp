/*
 * Turns a press on jumpBtn into a jump once the clip has reached frame 5. Both input events lead
 * to jump(), which drives the character's controller and the effects clip.
 */
#include "play/JumpBtnMove2Full.h"

#include "runtime/Stage.h"

namespace bw::play {

using runtime::InputEvent;

JumpBtnMove2Full::JumpBtnMove2Full(const runtime::ClipInit& init) : Clip(init) {
    frame(5, [this] {
        stop();
        armButton();
    });
}

void JumpBtnMove2Full::armButton() {
    stage().setTouchPointMode(true);
    const auto button = child("jumpBtn");
    button.on(InputEvent::Click, *this, "Jump_BTN1", [this] { jump(); });
    button.on(InputEvent::TouchBegin, *this, "Jump_BTN2", [this] { jump(); });
}

// No state is tested here, so each call restarts "moveJump".
void JumpBtnMove2Full::jump() {
    root()["playGame"]["player1"]["player1Controller"].gotoAndPlay("moveJump");
    root()["PlayerInfoHolder"]["myGameSound"]["gameEffects"].gotoAndPlay("sfxJumpHard");
}

}  // namespace bw::play

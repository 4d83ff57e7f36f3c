/*
 * Turns a click or a touch on the child button into a jump, both events ending in the same method.
 */
#include "play/JumpButton.h"

#include "runtime/Stage.h"
#include "shell/GameState.h"

namespace bw::play {

using runtime::InputEvent;

JumpButton::JumpButton(const runtime::ClipInit& init) : Clip(init) {
    frame(5, [this] {
        stop();
        armButton();
    });
}

void JumpButton::armButton() {
    stage().setTouchPointMode(true);
    const auto button = child("jumpBtn");
    button.on(InputEvent::Click, *this, "Jump_BTN1", [this] { jump(); });
    button.on(InputEvent::TouchBegin, *this, "Jump_BTN2", [this] { jump(); });
}

void JumpButton::jump() {
    // Looked up from the root at every press, so it finds the character that a retry has created
    // anew.
    root()["playGame"]["player1"]["player1Controller"].gotoAndPlay("moveJump");
    shell::GameState::of(root()).effects().gotoAndPlay("sfxJumpHard");
}

}  // namespace bw::play

/*
 * Translates mouse and touch input on the run-left button into a run of the character and a move
 * of the level's left driver. press() starts both and release() ends them, while a mouse down also
 * sets a stage handler that catches a release outside the button.
 */
#include "play/LeftBtnMove1.h"

#include "runtime/Stage.h"

namespace bw::play {

using runtime::InputEvent;

LeftBtnMove1::LeftBtnMove1(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { armButton(); });
}

runtime::Ref LeftBtnMove1::store() const {
    return root()["PlayerInfoHolder"];
}

runtime::Ref LeftBtnMove1::controller() const {
    return root()["playGame"]["player1"]["player1Controller"];
}

void LeftBtnMove1::armButton() {
    stage().setTouchPointMode(true);
    const auto button = child("RunLeft");
    button.on(InputEvent::MouseDown, *this, "doMouse2Down02", [this] { press(); });
    button.on(InputEvent::TouchBegin, *this, "RunLeft_BTN", [this] { press(); });
    button.on(InputEvent::MouseUp, *this, "doMouse2Up01", [this] { release(); });
    button.on(InputEvent::TouchEnd, *this, "RunLeft_BTN2", [this] { release(); });
    button.on(InputEvent::MouseDown, *this, "mouseDown", [this] { watchStageRelease(); });
}

void LeftBtnMove1::press() {
    // JumpRL other than 0 holds back the run animation only; the flags and drivers below still
    // change.
    if (store()["JumpRL"].equals(0)) {
        controller().gotoAndPlay("moveLeft");
    }
    store()["rightMove"].setNumber(0);
    store()["leftMove"].setNumber(1);
    parentRef()["movingLeft"].gotoAndPlay(6);
    parentRef()["movingRight"].gotoAndStop(5);
}

void LeftBtnMove1::release() {
    if (store()["JumpRL"].equals(0)) {
        controller()["leftMove"].gotoAndPlay("endRun");
    }
    parentRef()["movingLeft"].gotoAndStop(5);
}

void LeftBtnMove1::watchStageRelease() {
    // The anchor and name must match those in stageRelease(), which removes the handler so that it
    // fires once per press.
    stage().mouseUpHandlers().add(anchor(), "mouseUp", [this] { stageRelease(); });
}

void LeftBtnMove1::stageRelease() {
    stage().mouseUpHandlers().remove(anchor(), "mouseUp");
    // Unlike release(), this ends the run whatever JumpRL holds.
    controller()["leftMove"].gotoAndPlay("endRun");
    parentRef()["movingLeft"].gotoAndStop(5);
}

}  // namespace bw::play

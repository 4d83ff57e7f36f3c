/*
 * Turns mouse and touch input on the right run button into a run animation, held fields in the
 * store and a move driver that does the stepping. Frame 1 attaches the handlers; a press starts
 * the driver and a release sends it to its idle frame. A mouse press also puts a one-time handler
 * on the stage, for a release outside the button.
 */
#include "play/RightBtnMove1.h"

#include "runtime/Stage.h"

namespace bw::play {

using runtime::InputEvent;

RightBtnMove1::RightBtnMove1(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { armButton(); });
}

runtime::Ref RightBtnMove1::store() const {
    return root()["PlayerInfoHolder"];
}

runtime::Ref RightBtnMove1::controller() const {
    return root()["playGame"]["player1"]["player1Controller"];
}

void RightBtnMove1::armButton() {
    stage().setTouchPointMode(true);
    const auto button = child("RunRight");
    button.on(InputEvent::MouseDown, *this, "doMouse2Down2", [this] { press(); });
    button.on(InputEvent::TouchBegin, *this, "RunRight_BTN", [this] { press(); });
    button.on(InputEvent::MouseUp, *this, "doMouse2Up1", [this] { release(); });
    button.on(InputEvent::TouchEnd, *this, "RunRight_BTN2", [this] { release(); });
    button.on(InputEvent::MouseDown, *this, "mouseDown", [this] { watchStageRelease(); });
}

// Only the animation depends on JumpRL. The driver starts regardless, so a press during a jump
// still moves the character sideways.
void RightBtnMove1::press() {
    if (store()["JumpRL"].equals(0)) {
        controller().gotoAndPlay("moveRight");
    }
    store()["leftMove"].setNumber(0);
    store()["rightMove"].setNumber(1);
    parentRef()["movingRight"].gotoAndPlay(6);
    parentRef()["movingLeft"].gotoAndStop(5);
}

void RightBtnMove1::release() {
    if (store()["JumpRL"].equals(0)) {
        controller()["rightMove"].gotoAndPlay("endRun");
    }
    parentRef()["movingRight"].gotoAndStop(5);
}

void RightBtnMove1::watchStageRelease() {
    stage().mouseUpHandlers().add(anchor(), "mouseUp", [this] { stageRelease(); });
}

void RightBtnMove1::stageRelease() {
    // The anchor and name must match those of the add; removing the handler first makes it run
    // once per mouse press.
    stage().mouseUpHandlers().remove(anchor(), "mouseUp");
    controller()["rightMove"].gotoAndPlay("endRun");
    parentRef()["movingRight"].gotoAndStop(5);
}

}  // namespace bw::play

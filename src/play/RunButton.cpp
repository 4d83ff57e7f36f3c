/*
 * Turns presses and releases of one run button into changes of the controller's animation, the
 * held fields and the two move drivers. `m_side` supplies the names that differ between left and
 * right, so both buttons share this code.
 */
#include "play/RunButton.h"

#include "play/MoveDriver.h"
#include "runtime/Stage.h"
#include "shell/GameState.h"

namespace bw::play {

using runtime::InputEvent;

RunButton::RunButton(const runtime::ClipInit& init, const RunSide& side)
    : Clip(init), m_side(side) {
    frame(1, [this] { armButton(); });
}

shell::GameState RunButton::state() const {
    return shell::GameState::of(root());
}

runtime::Ref RunButton::controller() const {
    return root()["playGame"]["player1"]["player1Controller"];
}

void RunButton::armButton() {
    stage().setTouchPointMode(true);
    const auto button = child(m_side.button);
    button.on(InputEvent::MouseDown, *this, m_side.pressByMouse, [this] { press(); });
    button.on(InputEvent::TouchBegin, *this, m_side.pressByTouch, [this] { press(); });
    button.on(InputEvent::MouseUp, *this, m_side.releaseByMouse, [this] { release(); });
    button.on(InputEvent::TouchEnd, *this, m_side.releaseByTouch, [this] { release(); });
    button.on(InputEvent::MouseDown, *this, "mouseDown", [this] { watchStageRelease(); });
}

void RunButton::press() {
    // While `JumpRL` is not 0 the animation is left alone, yet the driver below still moves the
    // character; the landing animation later resumes the run from the held fields.
    if (state().jumpRL().equals(0)) {
        controller().gotoAndPlay(m_side.run);
    }
    // The other side is cleared and its driver stopped as well, so pressing one button while the
    // other is held changes direction.
    const auto state = this->state();
    (state.*m_side.otherHeld)().setNumber(0);
    (state.*m_side.held)().setNumber(1);
    parentRef()[m_side.driver].gotoAndPlay(MoveDriver::kRunFrame);
    parentRef()[m_side.otherDriver].gotoAndStop(MoveDriver::kStopFrame);
}

void RunButton::release() {
    if (state().jumpRL().equals(0)) {
        controller()[m_side.runClip].gotoAndPlay("endRun");
    }
    // The held field is not written here, because the driver's stop frame sets it to 0.
    parentRef()[m_side.driver].gotoAndStop(MoveDriver::kStopFrame);
}

void RunButton::watchStageRelease() {
    stage().mouseUpHandlers().add(anchor(), "mouseUp", [this] { stageRelease(); });
}

void RunButton::stageRelease() {
    // The handler takes itself off the stage, so it stays only until the next mouse up.
    stage().mouseUpHandlers().remove(anchor(), "mouseUp");
    controller()[m_side.runClip].gotoAndPlay("endRun");
    parentRef()[m_side.driver].gotoAndStop(MoveDriver::kStopFrame);
}

}  // namespace bw::play

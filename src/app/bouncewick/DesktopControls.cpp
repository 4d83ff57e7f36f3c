/*
 * Turns keyboard, controller and sensor events into input the game takes from a touch device:
 * presses of its on-screen buttons, or tilt readings. `handle` updates what is held and posts
 * mouse events to the platform's event queue, while `beforeTick` posts a reading in tilt mode.
 * Both go by which control group the stage shows at that moment. `press` and `release` keep the
 * map of held inputs, and `tilt` reads the steering direction from it.
 */
#include "app/bouncewick/DesktopControls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/native/sdl/DesktopAccelerometer.h"
#include "runtime/Stage.h"

namespace bw::app {

using runtime::InputEvent;
using runtime::Ref;

namespace {

/// The stick's x as -1 to 1, 0 inside the dead zone and growing from there to the end of its
/// travel, so that steering starts gently.
double stickTravel(Sint16 value, double deadZone) {
    // The axis reaches one step further down than up, so -32768 / 32767 falls just below -1 and is
    // clamped.
    const double x = std::clamp(static_cast<double>(value) / SDL_JOYSTICK_AXIS_MAX, -1.0, 1.0);
    if (std::abs(x) <= deadZone) {
        return 0;
    }
    // Rescales what lies beyond the dead zone so that there is no jump at its edge: with a dead
    // zone of 0.2, a travel of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and full travel still gives 1.
    return std::copysign((std::abs(x) - deadZone) / (1 - deadZone), x);
}

}  // namespace

DesktopControls::DesktopControls(runtime::Stage& stage,
                                 platform::native::DesktopAccelerometer& accelerometer)
    : m_stage(stage), m_accelerometer(accelerometer) {}

void DesktopControls::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(event.key);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            controllerButton(event.cbutton);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                m_sticks[event.caxis.which] = stickTravel(event.caxis.value, kStickDeadZone);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            controllerRemoved(event.cdevice.which);
            break;
        // SDL reports acceleration in metres per second squared; the division makes it a multiple
        // of gravity.
        case SDL_SENSORUPDATE:
            // The reading points away from the ground, so a device tilted to the right reads a
            // negative x, which the game takes as a move to the right: it passes as it is.
            m_sensor = event.sensor.data[0] / SDL_STANDARD_GRAVITY;
            break;
        default:
            break;
    }
}

void DesktopControls::key(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) {
        return;
    }
    Control control = Control::Jump;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            control = Control::RunLeft;
            break;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            control = Control::RunRight;
            break;
        case SDL_SCANCODE_SPACE:
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
            control = Control::Jump;
            break;
        case SDL_SCANCODE_P:
            control = Control::Pause;
            break;
        default:
            return;
    }
    // Presses are told apart by device and key, not by control, so holding both A and Left makes
    // two entries, and lifting one leaves the other steering.
    const Presser presser{kKeyboard, key.keysym.scancode};
    if (key.type == SDL_KEYDOWN) {
        press(presser, control);
    } else {
        release(presser);
    }
}

void DesktopControls::controllerButton(const SDL_ControllerButtonEvent& button) {
    Control control = Control::Jump;
    switch (button.button) {
        case SDL_CONTROLLER_BUTTON_A:
            control = Control::Jump;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            control = Control::RunLeft;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            control = Control::RunRight;
            break;
        case SDL_CONTROLLER_BUTTON_START:
            control = Control::Pause;
            break;
        default:
            return;
    }
    const Presser presser{button.which, button.button};
    if (button.type == SDL_CONTROLLERBUTTONDOWN) {
        press(presser, control);
    } else {
        release(presser);
    }
}

// Lifts whatever the removed controller still held, so that no button stays pressed. The pressers
// are collected first because `release` erases from `m_held`, which would invalidate the iterator
// of a loop over it.
void DesktopControls::controllerRemoved(SDL_JoystickID controller) {
    m_sticks.erase(controller);
    std::vector<Presser> held;
    for (const auto& [presser, what] : m_held) {
        if (presser.first == controller) {
            held.push_back(presser);
        }
    }
    for (const auto& presser : held) {
        release(presser);
    }
}

void DesktopControls::press(Presser presser, Control control) {
    if (m_held.contains(presser)) {
        return;
    }
    const Ref button = buttonFor(control);
    // The entry is kept even when no button was found, because `tilt` steers by the held control
    // alone. The button found now is stored so that the release goes to the same one, even if the
    // mode changes in between.
    m_held.emplace(presser, Held{control, button, static_cast<bool>(button)});
    if (button) {
        m_stage.platform().events.post(
            [&stage = m_stage, button] { stage.input(button, InputEvent::MouseDown); });
    }
}

void DesktopControls::release(Presser presser) {
    const auto found = m_held.find(presser);
    if (found == m_held.end()) {
        return;
    }
    const Held held = found->second;
    m_held.erase(found);
    // A press that reached no button sent no mouse-down, so it gets no mouse-up or click; erasing
    // the entry has already ended its steering.
    if (!held.pressedButton) {
        return;
    }
    // Runs after the erase, so the entry being released does not count. With run and jump buttons
    // both held, lifting jump sends its own mouse-up and click, and the stage-wide mouse-up waits
    // until run is lifted too.
    const bool lastLifted = std::none_of(
        m_held.begin(), m_held.end(), [](const auto& entry) { return entry.second.pressedButton; });
    m_stage.platform().events.post([&stage = m_stage, button = held.button, lastLifted] {
        stage.input(button, InputEvent::MouseUp);
        stage.input(button, InputEvent::Click);
        if (lastLifted) {
            stage.stageMouseUp();
        }
    });
}

// When both groups are shown, the buttons win over tilt.
DesktopControls::Mode DesktopControls::mode() const {
    const auto shown = [this](std::string_view path) {
        const Ref group = m_stage.find(path);
        return group && group.get()->shownOnStage();
    };
    if (shown(kButtonModeGroup)) {
        return Mode::Buttons;
    }
    return shown(kTiltModeGroup) ? Mode::Tilt : Mode::None;
}

// Pause is looked up in every mode, jump has a different button in each of the two modes, and
// running has buttons only in button mode; in tilt mode it steers through `tilt` instead. A button
// that is missing or not shown gives an empty reference, which `press` records without sending
// input.
Ref DesktopControls::buttonFor(Control control) const {
    const Mode now = mode();
    std::string_view path;
    if (control == Control::Pause) {
        path = kPauseButton;
    } else if (control == Control::Jump && now != Mode::None) {
        path = now == Mode::Buttons ? kJumpButton : kFullJumpButton;
    } else if (now == Mode::Buttons) {
        path = control == Control::RunLeft ? kRunLeftButton : kRunRightButton;
    } else {
        return {};
    }
    const Ref button = m_stage.find(path);
    return button && button.get()->shownOnStage() ? button : Ref();
}

// Picks one source in order: held run controls, then the controller stick, then the device's
// sensor. Left and right held together cancel to 0 and still keep the stick and sensor out.
double DesktopControls::tilt() const {
    const auto holding = [this](Control control) {
        return std::any_of(m_held.begin(), m_held.end(), [control](const auto& entry) {
            return entry.second.control == control;
        });
    };
    const bool left = holding(Control::RunLeft);
    const bool right = holding(Control::RunRight);
    if (left || right) {
        // The game moves the character left for a positive reading.
        return (left ? kSteeringTilt : 0) - (right ? kSteeringTilt : 0);
    }
    // With several controllers the stick pushed furthest decides.
    double stick = 0;
    for (const auto& [controller, travel] : m_sticks) {
        if (std::abs(travel) > std::abs(stick)) {
            stick = travel;
        }
    }
    // The sign flips because a stick pushed right is positive while the game wants a negative
    // reading for right: a travel of 0.5 gives minus half of `kSteeringTilt`. A stick inside its
    // dead zone is 0 and falls through to the sensor.
    if (stick != 0) {
        return -stick * kSteeringTilt;
    }
    return m_sensor.value_or(0);
}

void DesktopControls::beforeTick() {
    const bool tilting = mode() == Mode::Tilt;
    if (tilting) {
        m_accelerometer.post(tilt());
    } else if (m_tilting) {
        // On leaving tilt mode a single 0 is posted, so that the last steering reading does not
        // linger; later ticks outside tilt mode post nothing.
        m_accelerometer.post(0);
    }
    m_tilting = tilting;
}

}  // namespace bw::app

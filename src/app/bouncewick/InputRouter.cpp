/*
 * Translates SDL events into calls on the stage, in two steps. The target of a mouse or finger
 * event is looked up at once, while the call itself is wrapped in a function and queued through
 * post(). Besides the flag for a closed window, the one thing kept between events is the object
 * under the last left press, which decides whether a release is also a click.
 */
#include "app/bouncewick/InputRouter.h"

#include "app/bouncewick/PauseShortcuts.h"

#include <utility>

#include "platform/StageSize.h"
#include "runtime/Stage.h"

namespace bw::app {

using runtime::InputEvent;
using runtime::Ref;

InputRouter::InputRouter(runtime::Stage& stage) : m_stage(stage) {}

void InputRouter::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouse(event.button);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            finger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            key(event.key);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
                back();
            }
            break;
        case SDL_WINDOWEVENT:
            window(event.window);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            post([](runtime::Stage& stage) { stage.activate(); });
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            post([](runtime::Stage& stage) {
                stage.deactivate();
                PauseShortcuts::pressPause(stage);
            });
            break;
        case SDL_QUIT:
            // Set directly instead of queued: GameWindow::frame() reads it before ticking and then
            // returns, so a queued event would not get its turn.
            m_windowClosed = true;
            break;
        default:
            break;
    }
}

void InputRouter::mouse(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) {
        return;
    }
    // Presses that SDL makes from touches stay mouse input as well: on a touch screen the system
    // sends both, and the game listens for whichever its mode asks for.
    const Ref target(m_stage.pressableAt(button.x, button.y));
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        m_pressed = target;
        post([target](runtime::Stage& stage) { stage.input(target, InputEvent::MouseDown); });
        return;
    }
    // The first test keeps a press and release that both hit nothing from counting as a click.
    // Pressing A and releasing over B gives B a MouseUp without a Click. The result is worked out
    // here and captured by value, since m_pressed is cleared before the queued function runs.
    const bool clicked = m_pressed && m_pressed == target;
    m_pressed = Ref();
    post([target, clicked](runtime::Stage& stage) {
        stage.input(target, InputEvent::MouseUp);
        if (clicked) {
            stage.input(target, InputEvent::Click);
        }
        stage.stageMouseUp();
    });
}

void InputRouter::finger(const SDL_TouchFingerEvent& finger) {
    if (!m_stage.touchPointMode()) {
        return;
    }
    // SDL gives finger positions as fractions, so an x of 0.5 becomes half the stage's width. No
    // touch is remembered: TouchEnd goes to whatever lies under the lifted finger, even if the
    // touch began elsewhere.
    const Ref target(m_stage.pressableAt(static_cast<double>(finger.x) * platform::kStageWidth,
                                         static_cast<double>(finger.y) * platform::kStageHeight));
    const InputEvent event =
        finger.type == SDL_FINGERDOWN ? InputEvent::TouchBegin : InputEvent::TouchEnd;
    post([target, event](runtime::Stage& stage) { stage.input(target, event); });
}

void InputRouter::key(const SDL_KeyboardEvent& key) {
    // Repeats are dropped, so holding Escape goes back once and not again and again.
    if (key.repeat != 0) {
        return;
    }
    const SDL_Scancode code = key.keysym.scancode;
    if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) {
        back();
    } else {
        post([](runtime::Stage& stage) { stage.keyDown(runtime::Key::Other); });
    }
}

void InputRouter::back() {
    // The default action depends on what keyDown() returns, which is known only when the event
    // runs, so both calls share one queued function.
    post([](runtime::Stage& stage) {
        if (!stage.keyDown(runtime::Key::Back)) {
            PauseShortcuts::back(stage);
        }
    });
}

void InputRouter::pauseForTheBanner() {
    post([](runtime::Stage& stage) { PauseShortcuts::pressPause(stage); });
}

void InputRouter::window(const SDL_WindowEvent& window) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        post([](runtime::Stage& stage) { stage.activate(); });
    } else if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        post([](runtime::Stage& stage) {
            stage.deactivate();
            PauseShortcuts::pressPause(stage);
        });
    }
}

// The queued function owns `event` and refers to the stage itself, not to this router, so it needs
// only the stage to be alive when it runs.
void InputRouter::post(std::function<void(runtime::Stage&)> event) {
    m_stage.platform().events.post([&stage = m_stage, event = std::move(event)] { event(stage); });
}

}  // namespace bw::app

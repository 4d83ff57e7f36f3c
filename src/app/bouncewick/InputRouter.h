#pragma once

#include <functional>

#include <SDL.h>

#include "runtime/Ref.h"

namespace bw::runtime {
class Stage;
}

namespace bw::app {

/// Turns the window's SDL events into the stage's input. Each becomes an event in the stage's
/// platform queue, so that the game sees it at the start of the next tick; the object it is aimed
/// at is found when the SDL event arrives, on the stage as last drawn.
///
/// Positions are taken as stage coordinates: SDL converts them for a window whose renderer has a
/// logical size (see Window), mouse positions to stage pixels and finger positions to fractions of
/// the stage's width and height.
class InputRouter {
public:
    /// Routes to `stage`, which must outlive the router and the events it posts.
    explicit InputRouter(runtime::Stage& stage);

    /// Routes one event. A left press goes as MouseDown to the topmost pressable object under
    /// it; the release as MouseUp to the object under it, as Click when that is the one pressed,
    /// then as the stage's mouse up. Fingers give TouchBegin and TouchEnd to the object under
    /// them while the stage is in touch point mode. Focus gained and lost, like the system's
    /// foreground and background events, activate and deactivate the stage, and losing it presses
    /// the pause button while one is shown (players expect a game to pause when they switch away);
    /// Escape, the back key and a game controller's B button are Back, whose default action is
    /// PauseShortcuts::back (it never ends the game); other keys are Other.
    void handle(const SDL_Event& event);

    /// Presses the pause button at the start of the next tick, while one is shown: for a press on
    /// the advert banner, which leaves the game for the system's browser as switching away does.
    void pauseForTheBanner();

    /// Whether the player closed the window.
    [[nodiscard]] bool windowClosed() const { return m_windowClosed; }

private:
    void mouse(const SDL_MouseButtonEvent& button);
    void finger(const SDL_TouchFingerEvent& finger);
    void key(const SDL_KeyboardEvent& key);
    /// The device's back key: the game's handlers first, then the desktop's default.
    void back();
    void window(const SDL_WindowEvent& window);
    /// Posts `event` to run with the stage at the start of the next tick.
    void post(std::function<void(runtime::Stage&)> event);

    runtime::Stage& m_stage;
    runtime::Ref m_pressed;
    bool m_windowClosed = false;
};

}  // namespace bw::app

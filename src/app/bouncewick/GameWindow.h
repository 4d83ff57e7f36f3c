#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include <SDL.h>

#include "app/bouncewick/DesktopControls.h"
#include "app/bouncewick/DesktopShell.h"
#include "app/bouncewick/GameLoop.h"
#include "app/bouncewick/InputRecording.h"
#include "app/bouncewick/InputRouter.h"
#include "app/bouncewick/KeyboardFocus.h"
#include "app/bouncewick/ScriptReplay.h"
#include "drawing/ArtLibrary.h"
#include "drawing/CounterOverlay.h"
#include "drawing/HeadUpDisplay.h"
#include "drawing/StageRenderer.h"
#include "platform/native/NativePlatform.h"
#include "platform/native/sdl/InputDevices.h"
#include "platform/native/sdl/Window.h"
#include "runtime/Stage.h"

namespace bw::app {

/// The game in its window: the parts around one stage that read the player's input, tick the
/// game on time and draw it. It owns them all; the window, the platform and the stage are the
/// caller's and outlive it. A run is a loop of `waitForEvent` and `frame` until `running` is
/// false (a browser's main loop calls `frame` alone), then `finish`.
class GameWindow {
public:
    /// What the run is asked for besides playing.
    struct Run {
        /// Where the root goes after its start-up; empty for nowhere.
        std::string startLabel;
        /// How many ticks run in all; none for no end.
        std::optional<std::uint64_t> tickLimit;
        /// A script whose input is played into the game, tick by tick.
        std::optional<ScriptReplay> replay;
        /// Records the player's input as a script, with the run's seed, when set.
        std::optional<std::uint64_t> recordSeed;
        /// Writes once when the first frame is presented, with the time since `started`.
        bool reportFirstFrame = false;
        std::chrono::steady_clock::time_point started;
    };

    /// Builds the parts on `window`, drawing with `art`; the desktop's keys and settings go
    /// through `shell`. Messages go to `errors`.
    GameWindow(platform::native::Window& window, platform::native::NativePlatform& platform,
               runtime::Stage& stage, DesktopShell& shell, drawing::ArtLibrary art, Run run,
               std::ostream& errors);
    /// Lets the web views' textures go while the window's renderer is still there.
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Routes one event of the window to the part that takes it, in the order of their say: the
    /// desktop's keys, the counters, the keyboard focus, the sound, a press on the banner, then
    /// the game's input, the desktop controls and the game controllers.
    void handle(const SDL_Event& event);
    /// Runs the ticks due since the last call.
    void tick();
    /// Draws the stage and everything over it, and presents it.
    void draw();
    /// One pass of the loop: every event waiting, the ticks due, and a frame drawn when anything
    /// changed. A browser calls this once a frame.
    void frame();
    /// Sleeps until an event comes or the next tick is due.
    void waitForEvent();
    /// False once the window is closed, the game ends the application or the tick limit is met.
    [[nodiscard]] bool running() const;
    /// Saves the recording to `record` and the last frame to `screenshot`, where asked; false
    /// when the screenshot cannot be written (the recording's failure is one line only).
    bool finish(const std::optional<std::filesystem::path>& record,
                const std::optional<std::filesystem::path>& screenshot);

private:
    void beforeTick();
    void drawFrame();

    platform::native::Window& m_window;
    platform::native::NativePlatform& m_platform;
    runtime::Stage& m_stage;
    DesktopShell& m_shell;
    std::ostream& m_errors;
    drawing::StageRenderer m_renderer;
    drawing::HeadUpDisplay m_hud;
    InputRouter m_input;
    KeyboardFocus m_focus;
    platform::native::InputDevices m_devices;
    DesktopControls m_controls;
    drawing::CounterOverlay m_overlay;
    std::optional<ScriptReplay> m_replay;
    std::optional<InputRecording> m_recording;
    GameLoop m_loop;
    std::optional<SDL_Event> m_waiting;
    std::chrono::steady_clock::time_point m_previous;
    std::chrono::steady_clock::time_point m_started;
    bool m_bannerPressed = false;
    bool m_reportFirstFrame = false;
    // Nothing on screen changes between ticks but through an event, so a frame is drawn only
    // after either: the game costs no more than it shows.
    bool m_changed = true;
};

}  // namespace bw::app

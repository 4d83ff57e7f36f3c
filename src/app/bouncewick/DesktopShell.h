#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include <SDL.h>

#include "app/bouncewick/DesktopSettings.h"
#include "app/bouncewick/ScreenshotFolder.h"

namespace bw::platform::native {
class Window;
}

namespace bw::app {

/// The desktop around the game, as players of desktop games expect it: F11 and Alt+Enter toggle
/// fullscreen, F12 saves a numbered screenshot, and the window's mode and size are remembered in
/// the settings file each time they change. Its keys never reach the game.
class DesktopShell {
public:
    /// Where the shell keeps what it writes; a folder left out is not written.
    struct Files {
        std::optional<std::filesystem::path> settings;
        std::optional<std::filesystem::path> screenshots;
    };

    /// Works on `window`, which must outlive the shell, starting from `settings` (as the window
    /// was opened); writes messages to `errors`.
    DesktopShell(platform::native::Window& window, DesktopSettings settings, Files files,
                 std::ostream& errors);

    /// Takes the shell's keys and the window's size changes; returns true when the event was one
    /// of the shell's keys, which the game must not see.
    bool handle(const SDL_Event& event);

    /// To be called after a frame is drawn and before it is presented: saves the screenshot that
    /// F12 asked for, if any, and logs where.
    void afterDraw();

    /// The settings as they stand.
    [[nodiscard]] const DesktopSettings& settings() const { return m_settings; }

    /// Writes the settings as they stand (nothing when they have no file).
    void save();

private:
    void toggleFullscreen();
    void noteWindowSize();

    platform::native::Window& m_window;
    DesktopSettings m_settings;
    Files m_files;
    std::ostream& m_errors;
    bool m_screenshotAsked = false;
};

}  // namespace bw::app

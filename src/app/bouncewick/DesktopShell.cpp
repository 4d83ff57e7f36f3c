/*
 * Reacts to desktop keys and window size events, and keeps the stored settings in step with the
 * window. handle() switches fullscreen at once but merely raises a flag for a screenshot, which
 * afterDraw() serves when the next frame has been drawn. A successful mode switch and a changed
 * windowed size both end in save(), which writes nothing when no settings file was given.
 */
#include "app/bouncewick/DesktopShell.h"

#include <utility>

#include "platform/native/sdl/Window.h"
#include "platform/native/sdl/WindowError.h"

namespace bw::app {

DesktopShell::DesktopShell(platform::native::Window& window, DesktopSettings settings, Files files,
                           std::ostream& errors)
    : m_window(window), m_settings(settings), m_files(std::move(files)), m_errors(errors) {}

bool DesktopShell::handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        noteWindowSize();
        // The size change is noted, not consumed, so the caller may still pass it on.
        return false;
    }
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) {
        return false;
    }
    const SDL_Scancode code = event.key.keysym.scancode;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    const bool fullscreenKey =
        code == SDL_SCANCODE_F11 ||
        (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER));
    if (!fullscreenKey && code != SDL_SCANCODE_F12) {
        return false;
    }
    // Releases and repeats of these keys are consumed too, but do nothing: holding F11 toggles
    // once.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        if (fullscreenKey) {
            toggleFullscreen();
        } else {
            m_screenshotAsked = true;
        }
    }
    return true;
}

void DesktopShell::afterDraw() {
    if (!m_screenshotAsked) {
        return;
    }
    // Cleared before the attempt, so that a failed screenshot is reported once and not tried again
    // on each frame.
    m_screenshotAsked = false;
    const auto file =
        m_files.screenshots ? ScreenshotFolder(*m_files.screenshots).next() : std::nullopt;
    if (!file) {
        m_errors << "bouncewick: no folder to save screenshots in\n";
        return;
    }
    try {
        m_window.saveScreenshot(*file);
        m_errors << "bouncewick: screenshot saved as " << file->string() << '\n';
    } catch (const platform::native::WindowError& fault) {
        m_errors << "bouncewick: " << fault.what() << '\n';
    }
}

void DesktopShell::toggleFullscreen() {
    const bool wanted = !m_window.fullscreen();
    if (!m_window.setFullscreen(wanted)) {
        m_errors << "bouncewick: cannot switch " << (wanted ? "to fullscreen" : "to a window")
                 << " (SDL: " << SDL_GetError() << ")\n";
        return;
    }
    // Recorded after the switch has succeeded, so a refused switch leaves the settings as they
    // were.
    m_settings.fullscreen = wanted;
    save();
}

void DesktopShell::noteWindowSize() {
    // A size change that comes with fullscreen must not replace the remembered size of the window.
    if (m_window.fullscreen()) {
        return;
    }
    const SDL_Point size = m_window.windowedSize();
    if (size.x == m_settings.width && size.y == m_settings.height) {
        return;
    }
    m_settings.width = size.x;
    m_settings.height = size.y;
    save();
}

void DesktopShell::save() {
    if (m_files.settings) {
        m_settings.save(*m_files.settings, m_errors);
    }
}

}  // namespace bw::app

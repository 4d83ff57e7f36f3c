#pragma once

#include <filesystem>
#include <string>

#include "platform/native/sdl/SdlHandles.h"
#include "platform/native/sdl/SdlVideo.h"

namespace bw::platform::native {

/// A resizable window and its renderer, showing the 480×800 stage letterboxed: whatever the window
/// size, drawing happens in stage coordinates and keeps the stage's aspect ratio, and SDL maps the
/// mouse and touch positions of the window's events into stage coordinates as well.
class Window {
public:
    /// Opens a window at the stage's size, scaled down when the display's usable area is smaller.
    /// Throws WindowError when there is no display or the window cannot be drawn in.
    explicit Window(const std::string& title);
    /// Opens a window of the given size in window coordinates; throws WindowError as above.
    Window(const std::string& title, int width, int height);
    /// Opens a window of the given size (scaled down to fit the display's usable area), or
    /// covering the whole display when `fullscreen`; throws WindowError as above.
    Window(const std::string& title, int width, int height, bool fullscreen);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The renderer, set to stage coordinates.
    [[nodiscard]] SDL_Renderer& renderer() const { return *m_renderer; }
    /// The id SDL's events name this window by.
    [[nodiscard]] Uint32 id() const { return SDL_GetWindowID(m_window.get()); }

    /// Whether the window covers its display.
    [[nodiscard]] bool fullscreen() const;
    /// Covers the display with the window (the stage letterboxed at the largest scale that fits,
    /// bars at the sides) or returns to a window. Returns false, leaving it as it was, when SDL
    /// cannot.
    bool setFullscreen(bool on);
    /// The window's size in window coordinates, as it is when not fullscreen.
    [[nodiscard]] SDL_Point windowedSize() const;

    /// Shows what was drawn since the last present.
    void present() { SDL_RenderPresent(m_renderer.get()); }

    /// The whole window's drawn pixels, letterbox bars included, as read before presenting them;
    /// throws WindowError when they cannot be read.
    [[nodiscard]] SdlSurface capture() const;
    /// Writes capture() as a PNG file, whole or not at all: throws WindowError naming the file and
    /// the cause when it cannot (a full disk, a file that takes no writes), leaving no part of a
    /// picture behind.
    void saveScreenshot(const std::filesystem::path& file) const;

private:
    Window(const std::string& title, SDL_Point size, bool fitDisplay, bool fullscreen);

    SdlVideo m_video;
    SdlWindow m_window;
    SdlRenderer m_renderer;
    SDL_Point m_windowedSize{};
};

}  // namespace bw::platform::native

/*
 * Opens the game's window and renderer, moves it in and out of desktop fullscreen and reads its
 * drawn pixels back for screenshots. The public constructors end in the private one and differ in
 * whether the size is fitted to the display and whether the window starts fullscreen.
 * m_windowedSize carries the windowed size across a fullscreen spell. Drawing uses logical stage
 * coordinates, which capture() suspends while it reads. Construction and capture report failures
 * as WindowError, while setFullscreen() returns false.
 */
#include "platform/native/sdl/Window.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/StageSize.h"
#include "platform/native/sdl/WindowError.h"

namespace bw::platform::native {

namespace {

std::string sdlFault(const std::string& what) {
    return what + " (SDL: " + SDL_GetError() + ")";
}

/// `size`, scaled down with its shape kept to fit the usable area of the first display.
SDL_Point fittedSize(SDL_Point size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return size;
    }
    // The 1.0 keeps a small window from being enlarged. A 480×800 size in a usable area of
    // 1920×600 gives 1.0, 4.0 and 0.75, so the window becomes 360×600.
    const double scale = std::min(
        {1.0, static_cast<double>(usable.w) / size.x, static_cast<double>(usable.h) / size.y});
    return {std::max(1, static_cast<int>(std::floor(size.x * scale))),
            std::max(1, static_cast<int>(std::floor(size.y * scale)))};
}

}  // namespace

Window::Window(const std::string& title)
    : Window(title, {platform::kStageWidth, platform::kStageHeight}, true, false) {}

Window::Window(const std::string& title, int width, int height)
    : Window(title, {width, height}, false, false) {}

Window::Window(const std::string& title, int width, int height, bool fullscreen)
    : Window(title, {width, height}, true, fullscreen) {}

Window::Window(const std::string& title, SDL_Point size, bool fitDisplay, bool fullscreen) {
    // This must come before fittedSize(), which divides by both sides.
    if (size.x <= 0 || size.y <= 0) {
        size = {platform::kStageWidth, platform::kStageHeight};
    }
    if (fitDisplay) {
        size = fittedSize(size);
    }
    // A window that opens fullscreen has no windowed size to ask SDL for, so windowedSize()
    // answers with this one.
    m_windowedSize = size;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.x, size.y, flags));
    if (!m_window) {
        throw WindowError(sdlFault("cannot open a window"));
    }
    // The -1 lets SDL pick the first driver that supports the flags; if that fails, the software
    // renderer is tried without vsync.
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!m_renderer) {
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!m_renderer) {
        throw WindowError(sdlFault("cannot draw in the window"));
    }
    if (SDL_RenderSetLogicalSize(m_renderer.get(), platform::kStageWidth, platform::kStageHeight) !=
        0) {
        throw WindowError(sdlFault("cannot letterbox the stage in the window"));
    }
}

bool Window::fullscreen() const {
    // The desktop fullscreen flag is several bits, one shared with plain fullscreen, so the whole
    // mask is compared.
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool Window::setFullscreen(bool on) {
    if (on == fullscreen()) {
        return true;
    }
    // Read before the switch, because windowedSize() asks the window itself only while it is not
    // fullscreen.
    if (on) {
        m_windowedSize = windowedSize();
    }
    if (SDL_SetWindowFullscreen(m_window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return false;
    }
    if (!on) {
        SDL_SetWindowSize(m_window.get(), m_windowedSize.x, m_windowedSize.y);
    }
    return true;
}

SDL_Point Window::windowedSize() const {
    if (fullscreen()) {
        return m_windowedSize;
    }
    SDL_Point size{};
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    return size;
}

SdlSurface Window::capture() const {
    SDL_Renderer* renderer = m_renderer.get();
    int width = 0;
    int height = 0;
    // The output size is in pixels, which on a high-DPI display can exceed the window's size in
    // window coordinates.
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        throw WindowError(sdlFault("cannot read the window's size"));
    }
    SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        throw WindowError(sdlFault("cannot hold the window's pixels"));
    }
    // Reading is clipped to the viewport, which the logical size shrinks to the letterboxed
    // stage; lift it for the read so that the bars come along.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          surface->pixels, surface->pitch);
    // Restored before the result is checked, so that a failed read also leaves the renderer in
    // stage coordinates.
    SDL_RenderSetLogicalSize(renderer, platform::kStageWidth, platform::kStageHeight);
    if (read != 0) {
        throw WindowError(sdlFault("cannot read the window's pixels"));
    }
    return surface;
}

void Window::saveScreenshot(const std::filesystem::path& file) const {
    SdlSurface pixels = capture();
    if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
        throw WindowError(sdlFault("cannot save the screenshot " + file.string()));
    }
}

}  // namespace bw::platform::native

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

/// The stage's size, scaled down to fit the usable area of the first display.
SDL_Point fittedSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {platform::kStageWidth, platform::kStageHeight};
    }
    const double scale = std::min({1.0, static_cast<double>(usable.w) / platform::kStageWidth,
                                   static_cast<double>(usable.h) / platform::kStageHeight});
    return {std::max(1, static_cast<int>(std::floor(platform::kStageWidth * scale))),
            std::max(1, static_cast<int>(std::floor(platform::kStageHeight * scale)))};
}

}  // namespace

Window::Window(const std::string& title)
    : Window(title, platform::kStageWidth, platform::kStageHeight, true) {}

Window::Window(const std::string& title, int width, int height)
    : Window(title, width, height, false) {}

Window::Window(const std::string& title, int width, int height, bool fitDisplay) {
    if (fitDisplay) {
        const SDL_Point size = fittedSize();
        width = size.x;
        height = size.y;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window) {
        throw WindowError(sdlFault("no display available"));
    }
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!m_renderer) {
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!m_renderer) {
        throw WindowError(sdlFault("cannot draw in the window"));
    }
    SDL_RendererInfo info{};
    m_vsync = SDL_GetRendererInfo(m_renderer.get(), &info) == 0 &&
              (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (SDL_RenderSetLogicalSize(m_renderer.get(), platform::kStageWidth, platform::kStageHeight) !=
        0) {
        throw WindowError(sdlFault("cannot letterbox the stage in the window"));
    }
}

bool Window::hidden() const {
    return (SDL_GetWindowFlags(m_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

SdlSurface Window::capture() const {
    SDL_Renderer* renderer = m_renderer.get();
    int width = 0;
    int height = 0;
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

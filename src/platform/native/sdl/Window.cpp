/*
 * Opens the window with a renderer that works in stage coordinates, switches it to fullscreen and
 * back, and saves what it shows as a PNG. The public constructors all end in the private one,
 * which throws WindowError as soon as a step fails. The size to return to from fullscreen is kept
 * in m_windowedSize, since SDL reports the covering size meanwhile. A screenshot goes from the
 * renderer to a surface, from there to a PNG in memory, and only then to the file, so an encoding
 * failure never touches the file.
 */
#include "platform/native/sdl/Window.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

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
    // The smallest ratio wins and 1.0 caps it, so a window is never enlarged: 480 by 800 on a
    // usable area of 1920 by 600 gives 0.75 and so 360 by 600. Both sides of the size must be
    // above zero, as they are divided by.
    const double scale = std::min(
        {1.0, static_cast<double>(usable.w) / size.x, static_cast<double>(usable.h) / size.y});
    return {std::max(1, static_cast<int>(std::floor(size.x * scale))),
            std::max(1, static_cast<int>(std::floor(size.y * scale)))};
}

std::vector<unsigned char>& heldBy(SDL_RWops* stream) {
    return *static_cast<std::vector<unsigned char>*>(stream->hidden.unknown.data1);
}

/// An SDL stream that appends whatever is written to `bytes`, so that a picture is whole in memory
/// before any of it reaches a file.
SDL_RWops* appendingStream(std::vector<unsigned char>& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(heldBy(self).size());
    };
    // Nothing can be overwritten, so only positions at the end are granted. With 100 bytes held,
    // asking for the current position or seeking to 100 from the start gives 100, while seeking to
    // 40 gives -1.
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto end = static_cast<Sint64>(heldBy(self).size());
        const bool atEnd =
            offset == 0 ? whence != RW_SEEK_SET : (whence == RW_SEEK_SET && offset == end);
        return atEnd ? end : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        const auto* first = static_cast<const unsigned char*>(data);
        heldBy(self).insert(heldBy(self).end(), first, first + size * count);
        return count;
    };
    // Frees only the stream; the bytes belong to the caller and must outlive it.
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// Writes `bytes` as the whole of `file`; on any failure (a full disk, a file that takes no
/// writes) throws WindowError naming the file and the cause, after removing what was left of it.
void writeWhole(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    const auto fail = [&file](int cause) {
        std::error_code ignored;
        // Only a regular file is removed, so that a device given as the target stays in place.
        if (std::filesystem::is_regular_file(file, ignored)) {
            std::filesystem::remove(file, ignored);
        }
        throw WindowError("cannot save the screenshot " + file.string() + ": " +
                          std::strerror(cause));
    };
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        fail(errno);
    }
    // Cleared so that a value left by an earlier call is not taken for the cause; if the failing
    // call sets none, EIO stands in.
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // The flush comes first in the condition so that it runs even after a short write.
    written = std::fflush(out) == 0 && written;
    // Taken before fclose, which may change errno.
    int cause = errno;
    if (std::fclose(out) != 0 && written) {
        written = false;
        cause = errno;
    }
    if (!written) {
        fail(cause != 0 ? cause : EIO);
    }
}

}  // namespace

Window::Window(const std::string& title)
    : Window(title, {platform::kStageWidth, platform::kStageHeight}, true, false) {}

Window::Window(const std::string& title, int width, int height)
    : Window(title, {width, height}, false, false) {}

Window::Window(const std::string& title, int width, int height, bool fullscreen)
    : Window(title, {width, height}, true, fullscreen) {}

Window::Window(const std::string& title, SDL_Point size, bool fitDisplay, bool fullscreen) {
    if (size.x <= 0 || size.y <= 0) {
        size = {platform::kStageWidth, platform::kStageHeight};
    }
    if (fitDisplay) {
        size = fittedSize(size);
    }
    m_windowedSize = size;
    // SDL reads this hint when a texture is created, so it is set before any can be.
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
    // The first try asks for a renderer that waits for the display's refresh; the software
    // renderer that replaces it is not asked to, so the loop cannot count on present() to pace it.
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
    // The desktop flag is made of several bits and shares one with plain fullscreen, so the whole
    // mask is compared rather than tested for any bit.
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool Window::setFullscreen(bool on) {
    if (on == fullscreen()) {
        return true;
    }
    // The size must be read before the switch, because afterwards windowedSize() answers from this
    // very field. A window opened in fullscreen has it from the constructor.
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
    std::vector<unsigned char> png;
    SDL_RWops* stream = appendingStream(png);
    // The last argument makes SDL_image close the stream, which frees it through the close
    // function above.
    if (!stream || IMG_SavePNG_RW(pixels.get(), stream, 1) != 0) {
        throw WindowError(sdlFault("cannot encode the screenshot " + file.string()));
    }
    writeWhole(file, png);
}

}  // namespace bw::platform::native

// The least a window of this game can cost: SDL2 alone, opening the window with the game's hints,
// window flags and logical size, and copying one opaque texture of the stage's pixel size, in the
// window's own format, over the stage each frame at the game's 30 frames a second. The game's
// start-up, memory and drawing are measured against it (bench/measure.sh).
//
//   bw_floor [--version] [--fullscreen] [--frames N]
//
// With BOUNCEWICK_FIRST_FRAME set it writes the moment its first frame is presented, in the
// game's own words, so that one script reads both.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL.h>

namespace {

constexpr int kStageWidth = 480;
constexpr int kStageHeight = 800;
constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 30);

int fail(const char* what) {
    std::fprintf(stderr, "bw_floor: %s: %s\n", what, SDL_GetError());
    SDL_Quit();
    return 1;
}

/// The window's pixels that show the stage, letterboxed as the logical size does.
SDL_Point stagePixels(SDL_Renderer* renderer) {
    int width = kStageWidth;
    int height = kStageHeight;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const double scale = std::min(static_cast<double>(width) / kStageWidth,
                                  static_cast<double>(height) / kStageHeight);
    return {std::max(1, static_cast<int>(kStageWidth * scale)),
            std::max(1, static_cast<int>(kStageHeight * scale))};
}

/// An opaque texture of `size` in the window's own format, painted with a gradient.
SDL_Texture* paintedTexture(SDL_Renderer* renderer, SDL_Window* window, SDL_Point size) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_GetWindowPixelFormat(window),
                                             SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!texture) {
        return nullptr;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
        const auto shade = static_cast<std::uint32_t>(255 * y / size.y);
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * size.x, size.x,
                    0xff000000u | (shade << 16) | (shade << 8) | 0xc0u);
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size.x * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

/// Waits, handling events as the game's loop does, until `next`; false once the window closed.
bool waitUntil(std::chrono::steady_clock::time_point next) {
    bool open = true;
    SDL_Event event;
    for (auto now = std::chrono::steady_clock::now(); now < next;
         now = std::chrono::steady_clock::now()) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now);
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait.count())) == 1) {
            open = open && event.type != SDL_QUIT;
        }
    }
    return open;
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto started = std::chrono::steady_clock::now();
    bool fullscreen = false;
    int frames = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("bw_floor 1");
            return 0;
        }
        if (std::strcmp(argv[i], "--fullscreen") == 0) {
            fullscreen = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--version] [--fullscreen] [--frames N]\n", argv[0]);
            return 2;
        }
    }
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return fail("cannot start SDL");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kStageWidth, kStageHeight, flags);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer || SDL_RenderSetLogicalSize(renderer, kStageWidth, kStageHeight) != 0) {
        return fail("cannot draw in a window");
    }
    SDL_Texture* texture = paintedTexture(renderer, window, stagePixels(renderer));
    if (!texture) {
        return fail("cannot make the texture");
    }
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames && waitUntil(next); ++frame) {
        next += kFrame;
        const SDL_FRect stage{0, 0, kStageWidth, kStageHeight};
        SDL_RenderCopyF(renderer, texture, nullptr, &stage);
        SDL_RenderPresent(renderer);
        if (frame == 0 && std::getenv("BOUNCEWICK_FIRST_FRAME")) {
            const auto wall =
                std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch());
            const auto since = std::chrono::duration<double, std::milli>(
                std::chrono::steady_clock::now() - started);
            std::fprintf(stderr,
                         "floor: first frame presented at %f s, %f ms after the program began\n",
                         wall.count(), since.count());
        }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

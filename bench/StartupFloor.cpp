// The least a window of this game can cost: SDL2 alone, with the game's hints, window flags and
// logical size, clearing, copying one texture of the stage's pixel size and presenting. Start-up
// and memory of the game are measured against it (bench/measure.sh).
//
//   bw_startup_floor [--version] [--fullscreen] [--frames N]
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
constexpr std::uint32_t kFrameMilliseconds = 33;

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

/// A texture of `size` in the window's own format, painted with a gradient.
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
    return texture;
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto started = std::chrono::steady_clock::now();
    bool fullscreen = false;
    int frames = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("bw_startup_floor 1");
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
        std::fprintf(stderr, "bw_startup_floor: %s\n", SDL_GetError());
        return 1;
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
    if (!renderer) {
        std::fprintf(stderr, "bw_startup_floor: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, kStageWidth, kStageHeight);
    SDL_Texture* texture = paintedTexture(renderer, window, stagePixels(renderer));
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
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
        if (frame + 1 < frames) {
            SDL_Delay(kFrameMilliseconds);
        }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

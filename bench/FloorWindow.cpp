// The floor of the window's drawing: what SDL itself costs to show a frame the size of the game's
// window. It opens the window as the game does (the same hints, flags and logical size), makes one
// opaque texture of the window's pixel size in the window's own format, and for each frame copies
// it over the whole stage and presents, at the game's 30 frames a second, sleeping in between.
//
//   bw_floor FRAMES [--fullscreen] [WIDTH HEIGHT]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

namespace {

constexpr int kStageWidth = 480;
constexpr int kStageHeight = 800;
constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 30);

int fail(const char* what) {
    std::fprintf(stderr, "bw_floor: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::fprintf(stderr, "usage: bw_floor FRAMES [--fullscreen] [WIDTH HEIGHT]\n");
        return 2;
    }
    const long frames = std::strtol(arguments[0].c_str(), nullptr, 10);
    bool fullscreen = false;
    std::vector<int> size;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        if (arguments[index] == "--fullscreen") {
            fullscreen = true;
        } else {
            size.push_back(std::atoi(arguments[index].c_str()));
        }
    }
    const int width = size.size() == 2 ? size[0] : kStageWidth;
    const int height = size.size() == 2 ? size[1] : kStageHeight;

    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return fail("cannot start SDL");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, flags);
    if (!window) {
        return fail("cannot open a window");
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer || SDL_RenderSetLogicalSize(renderer, kStageWidth, kStageHeight) != 0) {
        return fail("cannot draw in the window");
    }
    // The stage's box in window pixels, which the texture covers pixel for pixel.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    float scale = 1;
    SDL_RenderGetScale(renderer, &scale, nullptr);
    const int pixelsWide = static_cast<int>(viewport.w * scale + 0.5f);
    const int pixelsHigh = static_cast<int>(viewport.h * scale + 0.5f);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_GetWindowPixelFormat(window),
                                             SDL_TEXTUREACCESS_STATIC, pixelsWide, pixelsHigh);
    if (!texture) {
        return fail("cannot make the texture");
    }
    std::vector<Uint32> pixels(static_cast<std::size_t>(pixelsWide) * pixelsHigh);
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        pixels[index] = 0xFF000000u | static_cast<Uint32>(index * 2654435761u >> 8);
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), pixelsWide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);

    auto next = std::chrono::steady_clock::now();
    bool closed = false;
    for (long frame = 0; frame < frames && !closed; ++frame) {
        SDL_Event event;
        for (auto now = std::chrono::steady_clock::now(); now < next;
             now = std::chrono::steady_clock::now()) {
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now);
            if (SDL_WaitEventTimeout(&event, static_cast<int>(wait.count())) == 1) {
                closed = closed || event.type == SDL_QUIT;
            }
        }
        next += kFrame;
        const SDL_FRect stage{0, 0, kStageWidth, kStageHeight};
        SDL_RenderCopyF(renderer, texture, nullptr, &stage);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

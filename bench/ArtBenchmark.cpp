#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "drawing/ArtLibrary.h"
#include "drawing/StageRenderer.h"
#include "platform/StageSize.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/native/sdl/SdlHandles.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Ref.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace {

namespace fs = std::filesystem;
using bw::platform::native::SdlRenderer;
using bw::platform::native::SdlWindow;

/// The game's layouts with level 1 replaced by the showcase of the golden pictures, which holds
/// every kind of level object on one screen: busier than any level of the game.
fs::path busiestLayouts() {
    const fs::path folder = fs::temp_directory_path() / ("bw-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::copy(fs::path(BW_ASSETS_DIR) / "symbols", folder, fs::copy_options::recursive);
    for (const auto& file :
         fs::directory_iterator(fs::path(BW_TEST_DATA_DIR) / "golden/showcase")) {
        fs::copy_file(file.path(), folder / "levels" / file.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
    return folder;
}

/// One frame of the showcase level in button mode, drawn with the art by the software renderer
/// at 1080x1800 (a fullscreen phone-sized window). The textures are made in the first frame, as
/// in the game; the frames measured only copy them. With `climb`, the level is moved to that
/// height first, where the sky of up high fades in over the sky below.
void drawBusiest(benchmark::State& state, std::optional<double> climb) {
    const fs::path layoutsFolder = busiestLayouts();
    bw::runtime::LayoutLibrary layouts;
    layouts.loadFolder(layoutsFolder);
    fs::remove_all(layoutsFolder);
    bw::runtime::SymbolRegistry registry;
    bw::shell::registerGameSymbols(registry);
    bw::platform::headless::HeadlessPlatform platform;
    bw::runtime::Stage stage(platform.platform(), layouts, registry, "Root");
    for (int tick = 0; tick < 5; ++tick) {
        stage.tick();
    }
    stage.find("PlayerInfoHolder.ControllerSwitch").setText("1");
    stage.find("root").gotoAndStop("Level_1");
    for (int tick = 0; tick < 40; ++tick) {
        stage.tick();
    }
    if (climb) {
        stage.find("playGame").setY(*climb);
    }

    // A window of SDL's offscreen driver, whose surface is in the format of the game's window under
    // X11 (RGB888), so that the art is made in it and the frame takes the game's own blitters.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SdlWindow window(SDL_CreateWindow("bench", 0, 0, 1080, 1800, SDL_WINDOW_HIDDEN));
    SdlRenderer renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE)
                                : nullptr);
    if (!renderer || SDL_GetWindowPixelFormat(window.get()) != SDL_PIXELFORMAT_RGB888) {
        state.SkipWithError("no software renderer on an RGB888 window");
        return;
    }
    SDL_RenderSetLogicalSize(renderer.get(), bw::platform::kStageWidth, bw::platform::kStageHeight);
    std::ostringstream errors;
    bw::drawing::StageRenderer drawing(
        *renderer, BW_FONT_FILE,
        bw::drawing::ArtLibrary::load(fs::path(BW_ASSETS_DIR) / "art", errors), errors);
    drawing.draw(stage);
    const std::size_t made = drawing.artCache().rasterisations();
    for (auto _ : state) {
        drawing.draw(stage);
        SDL_RenderPresent(renderer.get());
    }
    if (drawing.artCache().rasterisations() != made || !errors.str().empty()) {
        state.SkipWithError("a frame rasterised again or the art reported a fault");
    }
    state.counters["textures"] = static_cast<double>(drawing.artCache().size());
}

void DrawBusiestLevelAt1080x1800(benchmark::State& state) {
    drawBusiest(state, std::nullopt);
}

/// Halfway up the fade of the level's sky (playGame from 470 to 1400): both skies drawn, the
/// upper one blended at half its alpha.
void DrawBusiestLevelSkyFadingAt1080x1800(benchmark::State& state) {
    drawBusiest(state, 935);
}

BENCHMARK(DrawBusiestLevelAt1080x1800)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawBusiestLevelSkyFadingAt1080x1800)->Unit(benchmark::kMillisecond);

}  // namespace

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Ref.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"

namespace {

namespace fs = std::filesystem;
using bw::runtime::LayoutLibrary;
using bw::runtime::SymbolLayout;

/// How many objects a clip of `symbol` holds below it when every placement exists at once.
int objectsBelow(const LayoutLibrary& layouts, const std::string& symbol) {
    const SymbolLayout* layout = layouts.find(symbol);
    if (!layout) {
        return 0;
    }
    int count = 0;
    for (const auto& placement : layout->children) {
        count += 1 + (placement.symbol.empty() ? 0 : objectsBelow(layouts, placement.symbol));
    }
    return count;
}

/// The level the root shows on one of its frames that holds the most objects, and that frame.
struct Busiest {
    std::string symbol;
    std::string source;
    int frame = 0;
};

Busiest busiestLevel(const LayoutLibrary& layouts) {
    Busiest busiest;
    int most = -1;
    for (const auto& placement : layouts.find(bw::shell::kRootSymbol)->children) {
        if (!placement.symbol.starts_with("GameLevel")) {
            continue;
        }
        if (const int objects = objectsBelow(layouts, placement.symbol); objects > most) {
            most = objects;
            busiest = {placement.symbol, layouts.find(placement.symbol)->source,
                       placement.frames.first};
        }
    }
    return busiest;
}

/// A copy of the game's layouts in which the level holds `times` copies of each of its objects
/// but the character, each copy (with everything below it) renamed so that no name is placed
/// twice. The game's lookups by name find the originals; the copies play, and cost, alongside.
fs::path scaledLayouts(const Busiest& level, int times) {
    const fs::path folder =
        fs::temp_directory_path() /
        ("bw-bench-level-" + std::to_string(getpid()) + "-" + std::to_string(times));
    fs::remove_all(folder);
    fs::copy(fs::path(BW_ASSETS_DIR) / "symbols", folder, fs::copy_options::recursive);
    const fs::path file = folder / fs::relative(level.source, fs::path(BW_ASSETS_DIR) / "symbols");
    nlohmann::json layout = nlohmann::json::parse(std::ifstream(file));
    const nlohmann::json originals = layout["children"];
    for (int copy = 2; copy <= times; ++copy) {
        for (auto child : originals) {
            if (child.value("symbol", "") == "Player1") {
                continue;
            }
            child["name"] = child["name"].get<std::string>() + "_copy" + std::to_string(copy);
            layout["children"].push_back(child);
        }
    }
    std::ofstream(file) << layout.dump(2);
    return folder;
}

/// A tick of the level with the most objects, in button mode with no input, right after it
/// starts; the argument is how many times over it holds its objects (1, 2, 4, 8). Each
/// iteration starts the level afresh, untimed, then times kTicks ticks of play on it.
void BusiestLevelTick(benchmark::State& state) {
    constexpr int kTicks = 60;
    const int times = static_cast<int>(state.range(0));
    LayoutLibrary game;
    game.loadFolder(fs::path(BW_ASSETS_DIR) / "symbols");
    const Busiest level = busiestLevel(game);
    const fs::path folder = scaledLayouts(level, times);
    LayoutLibrary layouts;
    layouts.loadFolder(folder);
    fs::remove_all(folder);
    bw::runtime::SymbolRegistry registry;
    bw::shell::registerGameSymbols(registry);

    std::size_t objects = 0;
    bool stayed = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto platform = std::make_unique<bw::platform::headless::HeadlessPlatform>();
        auto stage = std::make_unique<bw::runtime::Stage>(platform->platform(), layouts, registry,
                                                          bw::shell::kRootSymbol);
        for (int tick = 0; tick < 5; ++tick) {
            stage->tick();
        }
        stage->find("PlayerInfoHolder.ControllerSwitch").setText("1");
        stage->find("root").gotoAndStop(level.frame);
        stage->tick();
        objects = 0;
        stage->forEach([&objects](bw::runtime::DisplayObject&) { ++objects; });
        state.ResumeTiming();
        for (int tick = 0; tick < kTicks; ++tick) {
            stage->tick();
        }
        state.PauseTiming();
        stayed = stayed && stage->root()->currentFrame() == level.frame;
        stage.reset();
        platform.reset();
        state.ResumeTiming();
    }
    if (!stayed) {
        state.SkipWithError("the level ended within the ticks measured");
    }
    state.SetLabel(level.symbol);
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["per_tick"] = benchmark::Counter(
        kTicks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BusiestLevelTick)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace

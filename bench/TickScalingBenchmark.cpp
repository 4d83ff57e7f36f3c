#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "MovingLeaf.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"

namespace {

using namespace bw::runtime;

using Wobble = bw::bench::MovingLeaf;

/// The names a fall pass tests every tick, whether the level places them or not, as the game's
/// own fall pass does.
const std::array<std::string, 22> kLandNames = [] {
    std::array<std::string, 22> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = "Land" + std::to_string(i);
    }
    return names;
}();

/// The root of a level-like tree: each tick a fall pass finds the character and the 22 platforms
/// by name and tests them against each other and their hit areas (when `fallPass`).
class LevelRoot : public Clip {
public:
    LevelRoot(const ClipInit& init, bool fallPass) : Clip(init) {
        if (!fallPass) {
            return;
        }
        frame(1, [this] {
            stage().tickHandlers().add(anchor(), "fall", [this] {
                const Ref level = child("level");
                const Ref player = level["player"];
                std::size_t hits = 0;
                for (const auto& name : kLandNames) {
                    if (!level.places(name)) {
                        continue;
                    }
                    const Ref land = level[name];
                    hits += player.hitTest(land) && player.hitTest(land["landHitArea"]) ? 1 : 0;
                }
                benchmark::DoNotOptimize(hits);
            });
        });
    }
};

std::string placement(const std::string& name, const std::string& symbol, int x, int y) {
    return R"({"name": ")" + name + R"(", "symbol": ")" + symbol + R"(", "x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}";
}

/// How many clips a level of `platforms` platforms holds: the root, the level, the character and
/// ten clips a platform (itself, its hit area and eight decorations).
int clipsOf(int platforms) {
    return 3 + 10 * platforms;
}

/// A tick of a level-like tree of about `state.range(0)` clips: a level clip holding the
/// character and many platforms side by side, each platform playing with its hit area and eight
/// playing decorations with frame actions, and a fall pass per tick unless `fallPass` is false.
/// The cost of a clip should not depend on how many there are: "per_clip" stays flat from 100 to
/// 100,000; the fall pass adds a cost per tick that does not grow with the tree.
void tickScaling(benchmark::State& state, bool fallPass) {
    const int platforms = std::max(1, (static_cast<int>(state.range(0)) - 3) / 10);
    std::string levelChildren = placement("player", "Player", 200, 300);
    for (int i = 0; i < platforms; ++i) {
        levelChildren += "," + placement("Land" + std::to_string(i), "Platform", (i % 8) * 60,
                                         800 - (i / 8) * 40);
    }
    std::string decorations = placement("landHitArea", "HitArea", 0, 0);
    for (int i = 0; i < 8; ++i) {
        decorations += "," + placement("deco" + std::to_string(i), "Wobble", i * 6, 2);
    }
    LayoutLibrary layouts;
    layouts.add(LayoutLibrary::parse(
        R"({"symbol": "Root", "children": [)" + placement("level", "Level", 0, 0) + "]}", "Root"));
    layouts.add(LayoutLibrary::parse(
        R"({"symbol": "Level", "frames": 2, "children": [)" + levelChildren + "]}", "Level"));
    layouts.add(LayoutLibrary::parse(
        R"({"symbol": "Platform", "frames": 6, "shapes": [{"box": [0, 0, 56, 12]}],
            "children": [)" +
            decorations + "]}",
        "Platform"));
    layouts.add(LayoutLibrary::parse(R"({"symbol": "HitArea", "shapes": [{"box": [0, 0, 56, 4]}]})",
                                     "HitArea"));
    layouts.add(LayoutLibrary::parse(
        R"({"symbol": "Wobble", "frames": 12, "shapes": [{"box": [0, 0, 4, 4]}]})", "Wobble"));
    layouts.add(LayoutLibrary::parse(
        R"({"symbol": "Player", "frames": 8, "shapes": [{"box": [0, 0, 40, 60]}]})", "Player"));
    layouts.check();
    SymbolRegistry registry;
    registry.add("Root", [fallPass](const ClipInit& init) {
        return std::make_unique<LevelRoot>(init, fallPass);
    });
    registry.add<Wobble>("Wobble");
    bw::platform::headless::HeadlessPlatform platform;
    Stage stage(platform.platform(), layouts, registry, "Root");
    stage.tick();
    for (auto _ : state) {
        stage.tick();
    }
    const int clips = clipsOf(platforms);
    state.counters["clips"] = clips;
    state.counters["per_clip"] = benchmark::Counter(
        clips, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void TickScaling(benchmark::State& state) {
    tickScaling(state, true);
}

/// The same tree without the fall pass: the tree's own tick alone.
void TickScalingTreeOnly(benchmark::State& state) {
    tickScaling(state, false);
}

BENCHMARK(TickScaling)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickScalingTreeOnly)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Times one tick of a generated tree of 1,000 moving leaves, with a fixed load of overlap tests on
 * top. The layouts are built as JSON text, parsed, checked and run on a headless stage. The root's
 * frame 1 action gathers the leaves and then registers the handler that tests them, so the
 * measured tick covers both the clips' own frame actions and the hit tests.
 */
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

using Leaf = bw::bench::MovingLeaf;

/// The root: each tick, 200 overlap tests between pairs of leaves.
class Root : public Clip {
public:
    explicit Root(const ClipInit& init) : Clip(init) {
        frame(1, [this] {
            stage().forEach([this](DisplayObject& object) {
                if (object.symbol() == "Leaf") {
                    m_leaves.emplace_back(&object);
                }
            });
            stage().tickHandlers().add(anchor(), "overlaps", [this] {
                std::size_t hits = 0;
                for (std::size_t i = 0; i < 200; ++i) {
                    // The two strides spread the pairs over the tree: with 1,000 leaves, i = 1
                    // tests leaf 7 against leaf 18 and i = 199 tests 393 against 592. The modulus
                    // needs at least one gathered leaf.
                    const auto& a = m_leaves[(i * 7) % m_leaves.size()];
                    const auto& b = m_leaves[(i * 13 + 5) % m_leaves.size()];
                    hits += a.hitTest(b) ? 1 : 0;
                }
                benchmark::DoNotOptimize(hits);
            });
        });
    }

private:
    std::vector<Ref> m_leaves;
};

std::string placements(const std::string& symbol, int count, int spacing) {
    std::string list;
    // Numbering keeps names unique within one parent: count 2 and spacing 5 give c0 at x 0 and c1
    // at x 5.
    for (int i = 0; i < count; ++i) {
        list += (i ? "," : "") + std::string(R"({"name": "c)") + std::to_string(i) +
                R"(", "symbol": ")" + symbol + R"(", "x": )" + std::to_string(i * spacing) + "}";
    }
    return list;
}

/// A stage of 1,000 playing leaves with frame actions, ten to a middle clip, ten middles to a
/// group, ten groups to the root. A tick has 33 ms at 30 ticks per second; the runtime's share
/// should stay below 1% of that, 330 microseconds.
void tickOfAThousandClips(benchmark::State& state) {
    LayoutLibrary layouts;
    layouts.add(LayoutLibrary::parse(
        R"({"symbol": "Root", "frames": 1, "children": [)" + placements("Group", 10, 48) + "]}",
        "Root"));
    layouts.add(LayoutLibrary::parse(
        R"({"symbol": "Group", "frames": 4, "children": [)" + placements("Mid", 10, 5) + "]}",
        "Group"));
    layouts.add(LayoutLibrary::parse(
        R"({"symbol": "Mid", "frames": 6, "children": [)" + placements("Leaf", 10, 1) + "]}",
        "Mid"));
    layouts.add(LayoutLibrary::parse(
        R"({"symbol": "Leaf", "frames": 12, "shapes": [{"box": [0, 0, 4, 4]}]})", "Leaf"));
    // Parents are added before the symbols they place, so the check waits until all four layouts
    // are in.
    layouts.check();
    SymbolRegistry registry;
    registry.add<Root>("Root");
    registry.add<Leaf>("Leaf");
    bw::platform::headless::HeadlessPlatform platform;
    Stage stage(platform.platform(), layouts, registry, "Root");
    stage.tick();
    for (auto _ : state) {
        stage.tick();
    }
}

BENCHMARK(tickOfAThousandClips)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

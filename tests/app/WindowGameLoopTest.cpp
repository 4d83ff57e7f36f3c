/*
 * Drives GameLoop with made-up spans of time and checks how many ticks the Stage gets, so no test
 * waits on a real clock. The loop saves up the time passed to advance(), runs a tick for each full
 * thirtieth of a second, and runs at most three ticks in one call. Options add a start label, a
 * tick limit and a hook before each tick. The Stage runs on the headless platform with small test
 * layouts and is built on the first call to stage(), so a test can register its own root class
 * beforehand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/bouncewick/GameLoop.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"

namespace bw::app {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// A root that ends the application on the tick it enters frame 2.
class EndingRoot : public runtime::Clip {
public:
    explicit EndingRoot(const runtime::ClipInit& init) : Clip(init) {
        // The action runs inside a tick, so the loop has to notice the request to exit between two
        // ticks of the same advance().
        frame(2, [this] { stage().platform().application.exit(); });
    }
};

class WindowGameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_layouts.loadFolder(std::filesystem::path(BW_TEST_DATA_DIR) / "window/game/symbols");
    }

    // Builds the stage on first use and again after m_stage.reset(), with whatever m_registry
    // holds at that moment.
    runtime::Stage& stage() {
        if (!m_stage) {
            m_stage = std::make_unique<runtime::Stage>(m_platform.platform(), m_layouts, m_registry,
                                                       "Root");
        }
        return *m_stage;
    }

    platform::headless::HeadlessPlatform m_platform;
    runtime::LayoutLibrary m_layouts;
    runtime::SymbolRegistry m_registry;
    // Declared last so that it is destroyed first, while the platform, layouts and registry it was
    // built from still exist.
    std::unique_ptr<runtime::Stage> m_stage;
};

TEST_F(WindowGameLoopTest, FramesOfRealTimeAddUpToThirtyTicksASecondWithAFewCatchingUp) {
    struct Case {
        std::string name;
        std::vector<nanoseconds> frames;
        std::uint64_t ticks;
    };
    // A sixtieth of a second rounded up to whole nanoseconds. Sixty of them make 1,000,000,020 ns,
    // just enough for 30 ticks; rounded down they would fall short of a second and could lose the
    // last tick.
    const nanoseconds sixtyHertz(16'666'667);
    const std::vector<Case> cases = {
        {"short frames add up", {milliseconds(10), milliseconds(10), milliseconds(10)}, 0},
        {"the fourth short frame completes a tick", std::vector<nanoseconds>(4, milliseconds(10)),
         1},
        {"just under a thirtieth", {nanoseconds(33'333'333)}, 0},
        {"just over a thirtieth", {nanoseconds(33'333'334)}, 1},
        {"a second at sixty frames", std::vector<nanoseconds>(60, sixtyHertz), 30},
        {"a stall catches up a few ticks only", {std::chrono::seconds(5)}, 3},
        {"the time lost in a stall is not owed after",
         {std::chrono::seconds(5), milliseconds(20)},
         3},
        {"time running backwards counts as none", {nanoseconds(-1'000'000'000)}, 0},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Each case needs a stage whose tick count starts at zero, and it must be replaced before
        // the loop is built on it.
        m_stage.reset();
        GameLoop loop(stage(), {});
        for (const auto frame : item.frames) {
            loop.advance(frame);
        }
        EXPECT_EQ(stage().ticks(), item.ticks);
    }
}

TEST_F(WindowGameLoopTest, TellsHowLongUntilTheNextTick) {
    GameLoop loop(stage(), {});
    // The wait is rounded up: 33,333,333 ns would fall just short of a tick. After 20 ms have been
    // saved up, 33,333,334 - 20,000,000 = 13,333,334 ns remain.
    EXPECT_EQ(loop.untilNextTick(), nanoseconds(33'333'334));
    loop.advance(milliseconds(20));
    EXPECT_EQ(loop.untilNextTick(), nanoseconds(13'333'334));
}

TEST_F(WindowGameLoopTest, StartLabelHoldsTheRootThereFromTheFifthTick) {
    GameLoop loop(stage(), {.startLabel = "over", .tickLimit = std::nullopt});
    for (int tick = 1; tick <= 4; ++tick) {
        // 34 ms is slightly more than a tick, so each call runs exactly one. The surplus of about
        // 0.67 ms a call comes to under 5 ms over all seven calls, too little for an extra tick.
        loop.advance(milliseconds(34));
    }
    ASSERT_NE(stage().root(), nullptr);
    EXPECT_EQ(stage().root()->currentFrame(), 4);
    for (int tick = 5; tick <= 7; ++tick) {
        loop.advance(milliseconds(34));
        EXPECT_EQ(stage().root()->currentLabel(), "over") << "tick " << tick;
    }
    EXPECT_FALSE(stage().root()->playing());
}

TEST_F(WindowGameLoopTest, CallsItsHookRightBeforeEveryTick) {
    std::vector<std::uint64_t> ticksBefore;
    GameLoop loop(stage(), {.startLabel = "", .tickLimit = std::nullopt, .beforeTick = [&] {
                                ticksBefore.push_back(stage().ticks());
                            }});
    loop.advance(milliseconds(20));
    EXPECT_EQ(ticksBefore, std::vector<std::uint64_t>{});
    // The second would be worth thirty ticks, but one call runs at most three. The hook sees the
    // counts 0, 1 and 2, each taken before its tick is counted.
    loop.advance(std::chrono::seconds(1));
    EXPECT_EQ(ticksBefore, (std::vector<std::uint64_t>{0, 1, 2}));
}

TEST_F(WindowGameLoopTest, StopsTickingAtTheTickLimitOrWhenTheGameEnds) {
    GameLoop limited(stage(), {.startLabel = "", .tickLimit = 2});
    // The limit of 2 lies below the three ticks one call may run, so it is the limit that stops
    // the loop here.
    EXPECT_EQ(limited.advance(std::chrono::seconds(1)), 2);
    EXPECT_TRUE(limited.finished());
    EXPECT_EQ(limited.advance(std::chrono::seconds(1)), 0);

    m_stage.reset();
    // The class must be registered before stage() is called again, because the root is made along
    // with the stage. The first loop belonged to the stage just destroyed and is not used again.
    m_registry.add<EndingRoot>("Root");
    GameLoop ending(stage(), {});
    EXPECT_FALSE(ending.finished());
    // There is time for a third tick, but the root asks to exit during the second and the loop
    // stops there.
    EXPECT_EQ(ending.advance(std::chrono::seconds(1)), 2);
    EXPECT_TRUE(ending.finished());
    EXPECT_EQ(stage().ticks(), 2u);
}

}  // namespace
}  // namespace bw::app

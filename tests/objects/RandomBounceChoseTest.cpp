#include <string>
#include <utility>
#include <vector>

#include "objects/PusherFixture.h"

namespace bw::objects::testing {
namespace {

class RandomBounceChoseTest : public PusherFixture {};

TEST_F(RandomBounceChoseTest, HidesItselfAndReadsOneForThirtyThreeTicksInEvery137) {
    build(placed("selector", "PusherSelector", 400, -300));
    startUp();
    stage().root()->gotoAndStop("Level_2");
    const auto chooser = find("playGame.selector.changeText");
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser.currentFrame(), 1);
    EXPECT_FALSE(chooser.visible());

    // The text read after each tick, as runs of equal texts.
    std::vector<std::pair<std::string, int>> runs;
    for (int i = 0; i < 109 + 3 * 33 + 2 * 104; ++i) {
        const auto text = chooser["changeText"].text();
        if (runs.empty() || runs.back().first != text) {
            runs.emplace_back(text, 0);
        }
        ++runs.back().second;
        tick();
    }
    const std::vector<std::pair<std::string, int>> expected{{"0", 109}, {"1", 33},  {"0", 104},
                                                            {"1", 33},  {"0", 104}, {"1", 33}};
    EXPECT_EQ(runs, expected);
    // The same chooser ran all along, through the selector's hand-overs, and is back at the
    // start of its cycle.
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser.currentFrame(), 6);
    EXPECT_EQ(chooser["changeText"].text(), "0");
}

}  // namespace
}  // namespace bw::objects::testing

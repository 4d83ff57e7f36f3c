/*
 * Plays the winning animation for 320 ticks and records the ticks on which its key frames show.
 * The clip repeats a stretch from frame 30 until its counter reads 10, then runs on into a second
 * loop from frame 72 that goes on to the end of the test, while the controller holds on frame 45.
 */
#include <string>
#include <vector>

#include "play/CharacterFixture.h"

namespace bw::testing {
namespace {

class WinningAnimationTest : public CharacterFixture {
protected:
    runtime::Ref winning() { return controller()["winning"]; }
    runtime::Ref counter() { return controller()["winning"]["changeText"]; }
};

TEST_F(WinningAnimationTest, CounterStopsAtTenAndFramesSeventyTwoToEightySixRepeat) {
    start();
    controller().gotoAndPlay("levelComplate");
    ASSERT_TRUE(winning());
    EXPECT_EQ(counter().text(), "0");
    EXPECT_FALSE(counter().visible());

    std::vector<int> onThirty;
    std::vector<std::string> countsOnThirty;
    std::vector<int> onFiftyOne;
    std::vector<int> onSeventyTwo;
    for (int ticks = 1; ticks <= 320; ++ticks) {
        tick();
        const int shown = winning().currentFrame();
        if (shown == 30) {
            onThirty.push_back(ticks);
            countsOnThirty.push_back(counter().text());
        } else if (shown == 51) {
            onFiftyOne.push_back(ticks);
        } else if (shown == 72) {
            onSeventyTwo.push_back(ticks);
        }
        // Between the first frame 51 and the first frame 72 neither bound applies, as the clip is
        // passing from one loop to the other.
        if (onFiftyOne.empty()) {
            EXPECT_LE(shown, 50) << "tick " << ticks;
        } else if (!onSeventyTwo.empty()) {
            EXPECT_GE(shown, 72) << "tick " << ticks;
            EXPECT_LE(shown, 86) << "tick " << ticks;
        }
    }

    // frame 30 is entered by playing on at tick 29, then by frame 50's return every 20 ticks
    EXPECT_EQ(onThirty, (std::vector<int>{29, 49, 69, 89, 109, 129, 149, 169, 189, 209}));
    EXPECT_EQ(countsOnThirty,
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(onFiftyOne, std::vector<int>{229});
    // Frame 51 shows at tick 229, so 72 follows 21 ticks later at 250. Each lap then takes 14
    // ticks, since entering frame 86 returns to 72 within the same tick.
    EXPECT_EQ(onSeventyTwo, (std::vector<int>{250, 264, 278, 292, 306, 320}));
    EXPECT_EQ(counter().text(), "10");
    EXPECT_EQ(controller().currentFrame(), 45);
}

}  // namespace
}  // namespace bw::testing

/*
 * Checks how the selector changes its member when the chooser text reads 1, and how soon the new
 * member's bubble works. The fixture places the real selector in the test level, and tickToCheck
 * brings the member to frame 4. The tests set the text before the next tick, because that tick
 * makes the check and reads it.
 */
#include <string>
#include <vector>

#include "objects/PusherFixture.h"

namespace bw::objects::testing {
namespace {

class PusherSelectorTest : public PusherFixture {
protected:
    void SetUp() override {
        build(placed("selector", "PusherSelector", 400, -300));
        enter();
    }

    runtime::Ref member() { return find("playGame.selector.randomPush"); }
    std::string memberSymbol() { return member() ? member().get()->symbol() : ""; }
    runtime::Ref chooserText() { return find("playGame.selector.changeText.changeText"); }

    /// Ticks until the member shown is about to make its check (it stands on frame 4).
    void tickToCheck() {
        // The armed frames cycle from 3 to 5, so three ticks reach frame 4 from any of them.
        for (int i = 0; i < 3 && member().currentFrame() != 4; ++i) {
            tick();
        }
        ASSERT_EQ(member().currentFrame(), 4);
    }
};

TEST_F(PusherSelectorTest, HandOversSwapInTheNextMemberAndTheLastGoesBackToTheFirst) {
    EXPECT_EQ(selector().currentFrame(), 1);
    EXPECT_EQ(memberSymbol(), "ExtraPushRight");
    tickToCheck();
    chooserText().setText("1");

    // Each new member makes its first check four ticks after its creation.
    std::vector<std::string> shown;
    // Thirteen ticks are three stays of four ticks and one more, which shows the wrap from frame 3
    // to 1 and on to 2.
    for (int i = 0; i < 13; ++i) {
        tick();
        shown.push_back(std::to_string(selector().currentFrame()) + " " + memberSymbol());
        EXPECT_FALSE(selector().playing());
    }
    const std::string right = "1 ExtraPushRight";
    const std::string left = "2 _2ExtraPushLeft2Random";
    const std::string leftUp = "3 _3ExtraPushLeftUP1Random";
    EXPECT_EQ(shown, (std::vector<std::string>{left, left, left, left, leftUp, leftUp, leftUp,
                                               leftUp, right, right, right, right, left}));
}

TEST_F(PusherSelectorTest, AHandOverIgnoresATouchInItsTickAndTheNextMemberTestsTwoTicksLater) {
    tickToCheck();
    chooserText().setText("1");
    // The bubble is passed in because the default lookup expects a member named pusher, while this
    // one is randomPush.
    holdOnBubble(member()["MovePlayer1"]);
    const double startX = player().x();
    tick();
    EXPECT_EQ(memberSymbol(), "_2ExtraPushLeft2Random");
    EXPECT_EQ(member().currentFrame(), 1);
    EXPECT_EQ(player().x(), startX);
    EXPECT_NE(falling().currentFrame(), frameOf(falling(), "stopFall"));

    chooserText().setText("0");
    tick(2);
    EXPECT_EQ(member().currentFrame(), 6);
    EXPECT_EQ(falling().currentFrame(), frameOf(falling(), "stopFall"));
    EXPECT_EQ(player().x(), startX - 40);
}

}  // namespace
}  // namespace bw::objects::testing

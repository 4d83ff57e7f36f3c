/*
 * Steps the jumpBox clip tick by tick and checks the lift it gives the player. Sending the clip to
 * frame 6 starts a lift and sets Jump, the frames up to 21 raise the player, frame 22 sets the
 * fall clip going again, and frame 1 clears Jump before the clip rests on 5. Height, the Jump text
 * and the fall clip are shared by both clips, so the tests stop the fall when they want to measure
 * the lift alone.
 */
#include "FallFixture.h"

namespace bw::play::testing {
namespace {

class JumpBoxTest : public FallFixture {
protected:
    runtime::Ref jump() { return find("playGame.player1.falling.jumpBox"); }
    std::string jumpFlag() { return find("PlayerInfoHolder.Jump").text(); }
};

TEST_F(JumpBoxTest, RestsOnFrameFiveWithJumpCleared) {
    build(0);
    tick(6);
    EXPECT_EQ(jump().currentFrame(), 5);
    EXPECT_FALSE(jump().playing());
    EXPECT_EQ(jumpFlag(), "0");
}

TEST_F(JumpBoxTest, LiftIs560PixelsOverSixteenFramesThenTheFallResumes) {
    build(200);
    tick(5);
    falling().gotoAndStop("stopFall");
    // The top wall is moved far up so that the 560 pixel rise cannot meet it.
    find("wallTop").setY(-3000);
    const double start = playerY();
    // Hidden by hand so that its return by frame 34 can be seen.
    find("gameButtons.jumpBtnControl.jumpBtn").setVisible(false);

    jump().gotoAndPlay(6);
    EXPECT_EQ(jumpFlag(), "1");
    EXPECT_EQ(playerY(), start - 40);
    tick(11);  // frames 7 to 17
    EXPECT_EQ(playerY(), start - 40 - 11 * 40);
    tick(4);  // frames 18 to 21
    EXPECT_EQ(playerY(), start - 560);
    EXPECT_FALSE(falling().playing());

    tick();  // frame 22 resumes the fall loop with a pass in this tick
    EXPECT_TRUE(falling().playing());
    EXPECT_EQ(falling().currentFrame(), 1);
    // Up is negative: the lift ends at start - 560 and the first fall pass adds 15, which leaves
    // start - 545.
    EXPECT_EQ(playerY(), start - 560 + 15);
    EXPECT_EQ(jumpFlag(), "1");

    tick(12);  // frame 34
    EXPECT_EQ(jump().currentFrame(), 34);
    EXPECT_TRUE(find("gameButtons.jumpBtnControl.jumpBtn").visible());
    tick(7);  // past the last frame: frame 1 clears Jump
    EXPECT_EQ(jump().currentFrame(), 1);
    EXPECT_EQ(jumpFlag(), "0");
    tick(4);
    EXPECT_EQ(jump().currentFrame(), 5);
    EXPECT_FALSE(jump().playing());
}

TEST_F(JumpBoxTest, GoingToFrameOneCancelsTheLiftAndClearsJump) {
    build(200);
    tick(5);
    falling().gotoAndStop("stopFall");
    jump().gotoAndPlay(6);
    tick(3);
    const double cut = playerY();
    jump().gotoAndPlay(1);
    EXPECT_EQ(jumpFlag(), "0");
    // Ten ticks are more than the four needed to reach frame 5, so a leftover lift step would show
    // in the height.
    tick(10);
    EXPECT_EQ(playerY(), cut);
    EXPECT_EQ(jump().currentFrame(), 5);
}

TEST_F(JumpBoxTest, RisingThroughAPlatformCountsAsALanding) {
    build(380, platformAt("Land1_1", 180, 300));
    tick(12);  // standing on the ground
    ASSERT_EQ(find("playGame.floor1.Land1_1").currentFrame(), 1);
    jump().gotoAndPlay(6);
    ASSERT_EQ(jumpFlag(), "1");
    bool landedOnTheWayUp = false;
    for (int i = 0; i < 15 && !landedOnTheWayUp; ++i) {
        tick();
        // The frame limit matters: from frame 22 the fall runs again, and a landing found then
        // would not be one made while rising.
        landedOnTheWayUp = jumpFlag() == "0" && jump().currentFrame() <= 21;
    }
    EXPECT_TRUE(landedOnTheWayUp);
    EXPECT_EQ(find("playGame.floor1.Land1_1").currentFrame(), 6);
}

}  // namespace
}  // namespace bw::play::testing

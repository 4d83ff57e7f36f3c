/*
 * Checks the character clip with its hit boxes, its fall clip and the poses of its controller.
 * Most tests use the character alone: it walks to frame 5, rests there and sets the fall clip
 * playing, while stopMovie halts both. The last tests put it in a real level, where the
 * controller, the lift and the landing-sound box have to work together through a whole jump.
 */
#include <optional>
#include <string>

#include "play/CharacterFixture.h"
#include "runtime/DisplayObject.h"
#include "runtime/Rect.h"
#include "support/GameFixture.h"

namespace bw::testing {
namespace {

class Player1Test : public CharacterFixture {
protected:
    // The result is optional, and an empty one is unequal to any Rect, so comparing it with a
    // plain Rect also proves that the box has bounds.
    std::optional<runtime::Rect> boxOf(const std::string& child) {
        return player()[child].get()->bounds();
    }
};

TEST_F(Player1Test, FirstFrameHidesTheBoxesAndTheFallClip) {
    tick();
    ASSERT_EQ(player().currentFrame(), 1);
    for (const char* name : {"Player1Base", "Player1SoundB", "Player1Box", "falling"}) {
        EXPECT_FALSE(player()[name].visible()) << name;
    }
    EXPECT_TRUE(controller().visible());
}

TEST_F(Player1Test, RestsOnFrameFiveAndSetsTheFallClipPlaying) {
    tick(3);
    // Stopped by hand on frame 3. It is still stopped on frame 4, so only frame 5 can have set it
    // playing again.
    falling().stop();
    tick();
    EXPECT_EQ(player().currentFrame(), 4);
    EXPECT_FALSE(falling().playing());
    tick();
    EXPECT_EQ(player().currentFrame(), 5);
    EXPECT_FALSE(player().playing());
    EXPECT_TRUE(falling().playing());
    tick(3);
    EXPECT_EQ(player().currentFrame(), 5);
}

TEST_F(Player1Test, StopMovieStopsTheCharacterAndItsFallClip) {
    start();
    // Without this the test could pass on a fall clip that had not been running at all.
    ASSERT_TRUE(falling().playing());
    player().gotoAndStop("stopMovie");
    EXPECT_EQ(player().currentFrame(), 6);
    EXPECT_FALSE(player().playing());
    EXPECT_FALSE(falling().playing());
    tick(2);
    EXPECT_EQ(player().currentFrame(), 6);
    EXPECT_FALSE(falling().playing());
}

TEST_F(Player1Test, BoxesSitAtTheFeetAndTheLandingSoundBoxFollowsItsTwoStates) {
    start();
    // Offsets are taken from the player's position at the feet, with y growing downwards: top -60
    // and height 60 end exactly at the feet.
    const auto at = [](double left, double top, double width, double height) {
        return runtime::Rect::fromSize(kPlayerX + left, kPlayerY + top, width, height);
    };
    EXPECT_EQ(boxOf("Player1Base"), at(-14, -6, 28, 6));
    EXPECT_EQ(boxOf("Player1Box"), at(-20, -60, 40, 60));
    EXPECT_EQ(soundBox().currentFrame(), 1);
    // From 4 above the feet to 15 below them; on frame 6 the box is instead up at the head, from
    // -60 to -50.
    EXPECT_EQ(boxOf("Player1SoundB"), at(-14, -4, 28, 19));
    soundBox().gotoAndStop(6);
    EXPECT_EQ(boxOf("Player1SoundB"), at(-14, -60, 28, 10));
    soundBox().gotoAndStop(5);
    EXPECT_EQ(boxOf("Player1SoundB"), at(-14, -4, 28, 19));
}

class PoseBoundsTest : public Player1Test, public ::testing::WithParamInterface<const char*> {};

// The walls and some pushers test the whole character, so no pose may reach beyond the body
// box and the landing-sound box, which reaches 15 pixels below the feet.
TEST_P(PoseBoundsTest, PoseStaysInsideTheCharacterBoxes) {
    start();
    // The body box gives 20 to each side and 60 up; the height of 75 adds the 15 below the feet.
    const runtime::Rect outer = runtime::Rect::fromSize(kPlayerX - 20, kPlayerY - 60, 40, 75);
    controller().gotoAndPlay(GetParam());
    // The bounds are read before each tick, so the first frame of a pose is checked too. Ninety
    // ticks also run through what follows a pose, such as the landing after a jump.
    for (int ticks = 0; ticks < 90; ++ticks) {
        const auto bounds = player().get()->bounds();
        // Stops the test before the reads below, which need a value to be present.
        ASSERT_TRUE(bounds);
        EXPECT_GE(bounds->left, outer.left) << "tick " << ticks;
        EXPECT_GE(bounds->top, outer.top) << "tick " << ticks;
        EXPECT_LE(bounds->right, outer.right) << "tick " << ticks;
        EXPECT_LE(bounds->bottom, outer.bottom) << "tick " << ticks;
        tick();
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, PoseBoundsTest,
                         ::testing::Values("stance", "moveLeft", "moveRight", "moveJump", "moveFly",
                                           "moveLeft2", "moveRight2", "moveLanding",
                                           "levelComplate"),
                         [](const auto& test) { return std::string(test.param); });

class Player1InLevelTest : public GameFixture {};

TEST_F(Player1InLevelTest, CharacterOfALevelRestsStandingWithItsBoxesHidden) {
    startUp();
    enterLevel("Level_1");
    tick();
    const runtime::Ref player = find("playGame.player1");
    EXPECT_EQ(player.currentFrame(), 5);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(find("playGame.player1.player1Controller").currentFrame(), 5);
    for (const char* name : {"Player1Base", "Player1SoundB", "Player1Box", "falling"}) {
        EXPECT_TRUE(player[name]) << name;
        EXPECT_FALSE(player[name].visible()) << name;
    }
}

TEST_F(Player1InLevelTest, JumpFromTheGroundLiftsOnceAndEndsStanding) {
    startUp();
    enterLevel("Level_1");
    // Gives the character time to come to rest on the ground, which the next line confirms by Jump
    // being "0".
    tick(20);
    ASSERT_EQ(field("Jump").text(), "0");
    const runtime::Ref controller = find("playGame.player1.player1Controller");
    const runtime::Ref JumpLift = find("playGame.player1.falling.jumpBox");
    // Fixes which jump animation is picked, so that the run of the test is repeatable.
    m_platform.random().force({0.0});
    controller.gotoAndPlay("moveJump");
    EXPECT_EQ(JumpLift.currentFrame(), 6);
    EXPECT_EQ(field("JumpRL").text(), "1");
    tick(3);
    controller.gotoAndPlay("moveJump");
    // Three ticks after frame 6 the lift is on 9; a command that restarted it would put it back on
    // 6.
    EXPECT_EQ(JumpLift.currentFrame(), 9);

    bool landed = false;
    for (int ticks = 0; ticks < 60; ++ticks) {
        tick();
        // The landing is passed through and left again, so it is looked for after each tick; at
        // the end only the standing pose is left to see.
        landed = landed || controller.currentFrame() == 36;
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(controller.currentFrame(), 5);
    EXPECT_FALSE(controller.playing());
    EXPECT_EQ(field("JumpRL").text(), "0");
    EXPECT_EQ(find("playGame.player1.Player1SoundB").currentFrame(), 5);
}

}  // namespace
}  // namespace bw::testing

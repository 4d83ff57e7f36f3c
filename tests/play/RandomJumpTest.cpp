/*
 * Checks how the controller's jump picks one of ten animations and how each of them ends. The
 * random value is read as the jump begins, so it has to be forced before moveJump is sent. The
 * jumping clip then holds the picked frame, whose child animation lowers the landing-sound box on
 * its way and finally sends the controller to the landing.
 */
#include <string>

#include "play/CharacterFixture.h"

namespace bw::testing {
namespace {

struct PickCase {
    double random;
    int frame;
};

class RandomJumpPickTest : public CharacterFixture,
                           public ::testing::WithParamInterface<PickCase> {};

// The frame is the whole part of ten times the random value, plus one: 0.25 gives 2.5, then 2,
// then frame 3.
TEST_P(RandomJumpPickTest, PicksOneOfTenFramesAndHoldsIt) {
    start();
    forceRandom(GetParam().random);
    controller().gotoAndPlay("moveJump");
    const runtime::Ref jumping = controller()["jumping"];
    EXPECT_EQ(jumping.currentFrame(), GetParam().frame);
    EXPECT_FALSE(jumping.playing());
    // Each frame carries an animation named after its number, so this shows that the matching
    // child is there too.
    EXPECT_TRUE(jumping["moveUp" + std::to_string(GetParam().frame)]);
    tick(3);
    EXPECT_EQ(jumping.currentFrame(), GetParam().frame);
}

// The rows take the lower edge and the middle of each tenth. An edge belongs to the upper frame,
// so 0.1 gives 2, and 0.999 shows that values just below 1 stay on frame 10.
INSTANTIATE_TEST_SUITE_P(ForcedRandoms, RandomJumpPickTest,
                         ::testing::Values(PickCase{0, 1}, PickCase{0.05, 1}, PickCase{0.1, 2},
                                           PickCase{0.15, 2}, PickCase{0.2, 3}, PickCase{0.25, 3},
                                           PickCase{0.3, 4}, PickCase{0.35, 4}, PickCase{0.4, 5},
                                           PickCase{0.45, 5}, PickCase{0.5, 6}, PickCase{0.55, 6},
                                           PickCase{0.6, 7}, PickCase{0.65, 7}, PickCase{0.7, 8},
                                           PickCase{0.75, 8}, PickCase{0.8, 9}, PickCase{0.85, 9},
                                           PickCase{0.9, 10}, PickCase{0.95, 10},
                                           PickCase{0.999, 10}),
                         [](const auto& test) { return std::to_string(test.index); });

struct AnimationCase {
    double random;
    // Number of frames in the animation; the last one starts the landing.
    int length;
};

class JumpAnimationTest : public CharacterFixture,
                          public ::testing::WithParamInterface<AnimationCase> {};

// Every jump animation lowers the landing-sound box sixteen frames in, as the lift ends, and
// hands over to the landing on its last frame.
TEST_P(JumpAnimationTest, LowersTheSoundBoxAtFrameSeventeenAndLandsOnItsLastFrame) {
    start();
    forceRandom(GetParam().random);
    controller().gotoAndPlay("moveJump");
    // The animation starts on frame 1, so fifteen ticks reach frame 16, the last with the box
    // still raised.
    tick(15);
    EXPECT_EQ(soundBox().currentFrame(), 6);
    tick();
    EXPECT_EQ(soundBox().currentFrame(), 5);
    EXPECT_FALSE(soundBox().playing());
    // Sixteen ticks have passed, so this makes length - 2 and stops one frame before the last. For
    // a length of 20 it is 2 ticks, ending on frame 19 with the controller still on its jump
    // frame.
    tick(GetParam().length - 18);
    EXPECT_EQ(controller().currentFrame(), 20);
    tick();
    EXPECT_EQ(controller().currentFrame(), 36);
    EXPECT_TRUE(controller().playing());
    EXPECT_TRUE(controller()["landing"]);
    EXPECT_FALSE(controller()["jumping"]);
}

// The rows are in order of the picked frame, as the test name counts on: row 3 with random 0.3 is
// moveUp4.
INSTANTIATE_TEST_SUITE_P(TenAnimations, JumpAnimationTest,
                         ::testing::Values(AnimationCase{0.0, 20}, AnimationCase{0.1, 23},
                                           AnimationCase{0.2, 21}, AnimationCase{0.3, 22},
                                           AnimationCase{0.4, 20}, AnimationCase{0.5, 24},
                                           AnimationCase{0.6, 25}, AnimationCase{0.7, 23},
                                           AnimationCase{0.8, 26}, AnimationCase{0.9, 22}),
                         [](const auto& test) {
                             return "moveUp" + std::to_string(test.index + 1);
                         });

}  // namespace
}  // namespace bw::testing

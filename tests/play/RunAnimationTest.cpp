/*
 * Drives the character controller to a run label and follows the clip that this places. The clip
 * plays to frame 13 and holds there until it is sent to `endRun`, then plays out, disappears and
 * leaves the controller playing from frame 1.
 */
#include <string>

#include "play/CharacterFixture.h"

namespace bw::testing {
namespace {

struct RunCase {
    const char* label;
    const char* animation;
    const char* flag;
};

class RunAnimationTest : public CharacterFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunAnimationTest, HoldsTheRunUntilEndRunThenReturnsToStanding) {
    start();
    controller().gotoAndPlay(GetParam().label);
    const runtime::Ref run = controller()[GetParam().animation];
    ASSERT_TRUE(run);
    tick(12);
    EXPECT_EQ(run.currentFrame(), 13);
    EXPECT_FALSE(run.playing());
    tick(5);
    EXPECT_EQ(run.currentFrame(), 13);

    // Set by hand so that the "0" at the end can only come from the end of the run.
    field(GetParam().flag).setText("1");
    run.gotoAndPlay("endRun");
    EXPECT_EQ(run.currentFrame(), 14);
    tick(9);
    EXPECT_EQ(run.currentFrame(), 23);
    EXPECT_EQ(field(GetParam().flag).text(), "1");
    // The tick after frame 23 removes the clip, so the reference held since the start turns false.
    tick();
    EXPECT_FALSE(run);
    EXPECT_EQ(controller().currentFrame(), 1);
    EXPECT_TRUE(controller().playing());
    EXPECT_EQ(field(GetParam().flag).text(), "0");
}

INSTANTIATE_TEST_SUITE_P(BothSides, RunAnimationTest,
                         ::testing::Values(RunCase{"moveLeft", "leftMove", "leftMove"},
                                           RunCase{"moveRight", "rightMove", "rightMove"}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(CharacterFixture, RunCommandRepeatedEveryTickKeepsTheSameRunAnimation) {
    start();
    controller().gotoAndPlay("moveLeft");
    const runtime::Ref run = controller()["leftMove"];
    // 20 ticks exceed the 12 needed to reach frame 13, so a restarted or replaced clip would show.
    for (int ticks = 0; ticks < 20; ++ticks) {
        tick();
        controller().gotoAndPlay("moveLeft");  // as the tilt steering does on every tick
    }
    EXPECT_EQ(controller()["leftMove"], run);
    EXPECT_EQ(run.currentFrame(), 13);
}

}  // namespace
}  // namespace bw::testing

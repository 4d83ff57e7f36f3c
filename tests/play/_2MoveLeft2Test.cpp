/*
 * Plays the end of a button-driven run and checks three clips against each other: the end clip,
 * the driver that moves the character and the controls holding both. The end clip stops the driver
 * on its frame 10 and restarts the controls on its frame 15.
 */
#include "support/ControlsFixture.h"

namespace bw::testing {
namespace {

struct RunEndCase {
    const char* name;
    const char* clip;
    const char* button;
    const char* driver;
};

class RunEndTest : public ControlsFixture, public ::testing::WithParamInterface<RunEndCase> {};

TEST_P(RunEndTest, SentOnItEndsTheMoveOnFrameTenAndRestartsTheControlsOnFifteen) {
    const auto& c = GetParam();
    playLevel("1");
    const auto clip = find(c.clip);
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_FALSE(clip.playing());

    // The touch sets the driver going, so that there is a move for the end clip to stop.
    input(c.button, runtime::InputEvent::TouchBegin);
    clip.gotoAndPlay("endRun");
    tick(4);
    EXPECT_EQ(find(c.driver).currentFrame(), 10);
    // The fifth tick brings the end clip from `endRun` to frame 10, which sends the driver back to
    // frame 5 and stops it.
    tick();
    EXPECT_EQ(clip.currentFrame(), 10);
    EXPECT_EQ(find(c.driver).currentFrame(), 5);
    EXPECT_FALSE(find(c.driver).playing());
    EXPECT_EQ(controls().currentFrame(), 4);
    tick(5);
    EXPECT_EQ(clip.currentFrame(), 15);
    EXPECT_FALSE(clip.playing());
    EXPECT_EQ(controls().currentFrame(), 1);
    EXPECT_TRUE(controls().playing());
    EXPECT_FALSE(controls()["runLeftbtn"].visible());
}

INSTANTIATE_TEST_SUITE_P(
    Sides, RunEndTest,
    ::testing::Values(RunEndCase{"left", "gameButtons.runLeftEnd", "gameButtons.runLeftbtn.RunLeft",
                                 "gameButtons.movingLeft"},
                      RunEndCase{"right", "gameButtons.runRightEnd",
                                 "gameButtons.runRightbtn.RunRight", "gameButtons.movingRight"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::testing

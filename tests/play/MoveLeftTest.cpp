/*
 * Checks the two clips that move the player sideways, without using the buttons. A driver is
 * created hidden, clears its held field and idles on frame 5; frame 6 starts the movement and sets
 * the field, and frame 5 ends both.
 */
#include <cmath>

#include "support/ControlsFixture.h"

namespace bw::testing {
namespace {

struct DriverCase {
    const char* name;
    const char* driver;
    const char* held;
};

class MoveDriverTest : public ControlsFixture, public ::testing::WithParamInterface<DriverCase> {};

TEST_P(MoveDriverTest, ComesIntoBeingHiddenAndRestsIdleOnFrameFive) {
    const auto& c = GetParam();
    tick(5);
    // Set before the level exists, so that the "0" read below must come from the driver's
    // creation.
    field(c.held).setText("1");
    stage().root()->gotoAndStop("Level_1");
    const auto driver = find(c.driver);
    EXPECT_FALSE(driver.visible());
    EXPECT_EQ(field(c.held).text(), "0");
    // Set once more, to show that arriving on frame 5 clears the field a second time.
    field(c.held).setText("1");
    tick(4);
    EXPECT_EQ(driver.currentFrame(), 5);
    EXPECT_FALSE(driver.playing());
    EXPECT_EQ(field(c.held).text(), "0");
    tick(10);
    EXPECT_EQ(driver.currentFrame(), 5);
    EXPECT_EQ(player().x(), 240);
}

TEST_P(MoveDriverTest, FrameFiveSentByAnotherClipEndsTheMoveAtOnce) {
    const auto& c = GetParam();
    playLevel("1");
    const auto driver = find(c.driver);
    driver.gotoAndPlay(6);
    EXPECT_EQ(field(c.held).text(), "1");
    tick(3);
    const double moved = player().x();
    // Three ticks give 0, 12 and 12 pixels; abs lets one check serve both directions.
    EXPECT_DOUBLE_EQ(std::abs(moved - 240), 24);
    driver.gotoAndStop(5);
    // Read without a tick in between: the frame acts as soon as it is entered, which lets other
    // clips end a move immediately.
    EXPECT_EQ(field(c.held).text(), "0");
    tick(12);
    EXPECT_EQ(player().x(), moved);
}

INSTANTIATE_TEST_SUITE_P(Sides, MoveDriverTest,
                         ::testing::Values(DriverCase{"left", "gameButtons.movingLeft", "leftMove"},
                                           DriverCase{"right", "gameButtons.movingRight",
                                                      "rightMove"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::testing

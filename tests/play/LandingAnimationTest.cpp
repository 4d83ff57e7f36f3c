/*
 * Checks the landing stretch of the character's controller, from the end of a jump back to
 * standing. The landing clip starts on frame 1 and each tick shows its next frame, so n ticks
 * after land() it is on frame n + 1. Its second frame reads the held-run and doubleJump fields,
 * which is why the tests set them after land() and before the first tick.
 */
#include <string>

#include "play/CharacterFixture.h"

namespace bw::testing {
namespace {

class LandingTest : public CharacterFixture {
protected:
    /// Brings the controller to the landing stretch as the end of a jump does.
    void land() {
        // The jump comes first so that the landing follows a real one, and the button is hidden
        // between the two so that its return can be timed.
        start();
        controller().gotoAndPlay("moveJump");
        jumpButton().setVisible(false);
        controller().gotoAndPlay("moveLanding");
    }
};

struct RunCase {
    const char* left;
    const char* right;
    int controllerFrame;
    const char* run;  ///< the run animation now shown, empty when the landing goes on
};

class LandingRunTest : public LandingTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(LandingRunTest, SecondFrameResetsJumpRLAndResumesAHeldRun) {
    land();
    field("leftMove").setText(GetParam().left);
    field("rightMove").setText(GetParam().right);
    // Set to "1" so that the "0" read after the tick must come from the landing's second frame.
    field("JumpRL").setText("1");
    tick();
    EXPECT_EQ(field("JumpRL").text(), "0");
    EXPECT_EQ(controller().currentFrame(), GetParam().controllerFrame);
    // An empty run name marks the row in which no run is held and the landing clip must still be
    // there, one frame further.
    if (*GetParam().run != '\0') {
        EXPECT_TRUE(controller().playing());
        EXPECT_EQ(controller()[GetParam().run].currentFrame(), 1);
        EXPECT_FALSE(controller()["landing"]);
    } else {
        EXPECT_EQ(controller()["landing"].currentFrame(), 2);
    }
}

// Left wins when both runs are held. The row with "01" shows that the field is read as a number,
// and an empty text counts as not held.
INSTANTIATE_TEST_SUITE_P(HeldRuns, LandingRunTest,
                         ::testing::Values(RunCase{"1", "0", 6, "leftMove"},
                                           RunCase{"0", "1", 11, "rightMove"},
                                           RunCase{"1", "1", 6, "leftMove"},
                                           RunCase{"01", "", 6, "leftMove"},
                                           RunCase{"0", "0", 37, ""}),
                         [](const auto& test) { return std::to_string(test.index); });

struct ButtonCase {
    const char* doubleJump;
    int shownAtTick;  ///< ticks after the landing began, at the landing's frame 2 or 10
};

class LandingButtonTest : public LandingTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(LandingButtonTest, JumpButtonComesBackAtFrameTwoOnlyWithDoubleJump) {
    land();
    field("doubleJump").setText(GetParam().doubleJump);
    int shownAt = 0;
    // Twelve ticks end before the landing does at tick 14, so a button shown later leaves shownAt
    // at 0 and fails.
    for (int ticks = 1; ticks <= 12 && shownAt == 0; ++ticks) {
        tick();
        if (jumpButton().visible()) {
            shownAt = ticks;
        }
    }
    EXPECT_EQ(shownAt, GetParam().shownAtTick);
}

// Only "1" brings the button back on frame 2, one tick in; "0", empty and "2" wait for frame 10,
// nine ticks in.
INSTANTIATE_TEST_SUITE_P(DoubleJump, LandingButtonTest,
                         ::testing::Values(ButtonCase{"1", 1}, ButtonCase{"0", 9},
                                           ButtonCase{"", 9}, ButtonCase{"2", 9}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST_F(LandingTest, LastFrameClearsJumpAndReturnsTheControllerToStanding) {
    land();
    field("Jump").setText("1");
    // Thirteen ticks reach frame 14 of the landing, one short of the last; Jump must still be "1"
    // there, as the next tick is the one that clears it.
    tick(13);
    EXPECT_EQ(field("Jump").text(), "1");
    EXPECT_EQ(controller().currentFrame(), 40);
    tick();
    EXPECT_EQ(field("Jump").text(), "0");
    EXPECT_EQ(controller().currentFrame(), 1);
    EXPECT_TRUE(controller().playing());
    EXPECT_FALSE(controller()["landing"]);
    tick(4);
    EXPECT_EQ(controller().currentFrame(), 5);
    EXPECT_FALSE(controller().playing());
}

}  // namespace
}  // namespace bw::testing

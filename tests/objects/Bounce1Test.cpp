#include <string>
#include <vector>

#include "objects/ObjectFixture.h"

namespace bw::objects::testing {
namespace {

/// A bounce pad `bounce` off to the side of the character, which stands on the ground from the
/// second tick on; the pad tests on ticks 1, 4, 7, 10, 13 and so on.
class Bounce1Test : public ObjectFixture {
protected:
    static constexpr double kAsideX = 100;

    void buildWithPadAside(double padY = 705) {
        build(690, "", placed("bounce", "Bounce1", kAsideX, padY));
    }

    runtime::Ref bounce() { return object("bounce"); }
    runtime::Ref pad() { return object("bounce.MovePlayer1"); }
    /// Puts the pad under the character's feet, touching its body once the character has risen
    /// by `rise` in the next tick, before the pad's test.
    void movePadIn(double rise = 0) {
        bounce().setX(kPlayerX);
        bounce().setY(playerY() - rise);
    }

    /// What the contact tick shows: the sound, the pad pressed, the fall halted on "stopFall" and
    /// a fresh lift started by "moveJump".
    void expectContact() {
        EXPECT_EQ(bounceSounds(), 1);
        EXPECT_EQ(effects().currentFrame(), 11);  // "sfxJumpBasic"
        EXPECT_EQ(pad().currentFrame(), 6);
        EXPECT_FALSE(pad().playing());
        EXPECT_EQ(bounce().currentFrame(), 5);
        EXPECT_EQ(falling().currentFrame(), 6);  // "stopFall"
        EXPECT_FALSE(falling().playing());
        EXPECT_EQ(controller().currentFrame(), 16);  // "moveJump"
        EXPECT_EQ(jumpClip().currentFrame(), 6);
        EXPECT_EQ(field("Jump").text(), "1");  // the lift's first frame has set it again
    }

    /// The 15 ticks after the contact tick, against the character's y at the end of it: the lift
    /// goes on, 40 px a tick through its twelfth frame and 20 px for four more (560 px from the
    /// point of contact with the contact tick's 40); the fall stays halted for eight ticks, and
    /// from the ninth (the pad's frame 14) gravity pulls again, 15 px a pass, two passes on the
    /// fall loop's frame 5. The pad shows pressed until then.
    void expectThrowAfterContact() {
        const std::vector<double> steps{-40, -40, -40, -40, -40, -40, -40, -40,
                                        -25, -25, -25, -5,  10,  -5,  -5};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("tick " + std::to_string(i + 1) + " after the contact");
            const double before = playerY();
            tick();
            EXPECT_EQ(playerY() - before, steps[i]);
            EXPECT_EQ(falling().playing(), i >= 8);
            EXPECT_EQ(pad().currentFrame(), i < 8 ? 6 : 5);  // pressed until frame 14
        }
    }
};

TEST_F(Bounce1Test, ArmedPadRestsIdleAndLoopsOverItsTestFrames) {
    buildWithPadAside();
    tick(5);
    EXPECT_EQ(pad().currentFrame(), 5);
    EXPECT_FALSE(pad().playing());
    EXPECT_EQ(bounce().currentFrame(), 2);
    tick(2);
    EXPECT_EQ(bounce().currentFrame(), 1);  // frame 4 went back to frame 1 in the same tick
    EXPECT_EQ(bounceSounds(), 0);
}

TEST_F(Bounce1Test, TouchedPadThrowsTheCharacterWithTheFallHaltedForNineTicks) {
    buildWithPadAside();
    tick(12);
    const double contactY = playerY();
    // Jump at 1 would keep "moveJump" from lifting: the pad clears it first.
    field("Jump").setText("1");
    movePadIn();
    tick();
    expectContact();
    EXPECT_EQ(playerY(), contactY - 40);

    expectThrowAfterContact();
    EXPECT_EQ(playerY(), contactY - 560 + 8 * 15);
}

TEST_F(Bounce1Test, NinthTickAfterContactShowsThePadIdleAndTestsAgainAtOnce) {
    buildWithPadAside();
    tick(12);
    movePadIn();
    tick();
    bounceSounds();
    tick(8);
    EXPECT_EQ(bounce().currentFrame(), 13);
    EXPECT_FALSE(falling().playing());

    // The pad keeps pace with the character (which the lift takes 40 px higher first), so frame
    // 14's test finds it and it bounces again.
    movePadIn(40);
    tick();
    EXPECT_EQ(bounceSounds(), 1);
    EXPECT_EQ(bounce().currentFrame(), 5);
    EXPECT_EQ(pad().currentFrame(), 6);
    EXPECT_EQ(falling().currentFrame(), 6);
    EXPECT_EQ(jumpClip().currentFrame(), 6);
}

TEST_F(Bounce1Test, PadTouchedDuringALiftRestartsItFromThePointOfContact) {
    buildWithPadAside();
    tick(12);
    controller().gotoAndPlay("moveJump");
    ASSERT_EQ(jumpClip().currentFrame(), 6);
    ASSERT_EQ(field("Jump").text(), "1");
    tick(3);
    ASSERT_EQ(jumpClip().currentFrame(), 9);
    ASSERT_TRUE(falling().playing());

    // In the contact tick the character rises 25 px (lift 40, gravity 15) before the pad tests.
    movePadIn(25);
    tick();
    expectContact();
    expectThrowAfterContact();
}

struct PadTestCase {
    int ticksBeforeMove;
    int contactTick;
};

class PadRhythmTest : public Bounce1Test, public ::testing::WithParamInterface<PadTestCase> {};

TEST_P(PadRhythmTest, PadTestsEveryThirdTick) {
    buildWithPadAside();
    tick(GetParam().ticksBeforeMove);
    movePadIn();
    for (int ticks = GetParam().ticksBeforeMove + 1; ticks < GetParam().contactTick; ++ticks) {
        tick();
        EXPECT_EQ(bounceSounds(), 0) << "tick " << ticks;
        EXPECT_EQ(pad().currentFrame(), 5) << "tick " << ticks;
    }
    tick();
    expectContact();
}

INSTANTIATE_TEST_SUITE_P(Ticks, PadRhythmTest,
                         ::testing::Values(PadTestCase{9, 10}, PadTestCase{10, 13},
                                           PadTestCase{11, 13}, PadTestCase{12, 13}),
                         [](const auto& test) {
                             return "movedInAfterTick" + std::to_string(test.param.ticksBeforeMove);
                         });

struct RestCase {
    const char* name;
    double padY;  ///< where the level places the pad, aside of the character
    bool stopAll;
    int restFrame;  ///< where the pad comes to rest after its first loop; 0 while armed
};

class PadRestTest : public Bounce1Test, public ::testing::WithParamInterface<RestCase> {};

TEST_P(PadRestTest, PadOnTheBottomWallRetiresAndOneFindingStopAllHaltsForGood) {
    buildWithPadAside(GetParam().padY);
    tick();
    field("stopAll1").setText(GetParam().stopAll ? "1" : "0");
    tick(3);
    if (GetParam().restFrame != 0) {
        EXPECT_EQ(bounce().currentFrame(), GetParam().restFrame);
        EXPECT_FALSE(bounce().playing());
    }

    // With the halt flag lifted again, the character falls onto the pad and stays on it.
    field("stopAll1").setText("0");
    movePadIn();
    player().setY(playerY() - 100);
    tick(12);
    const bool armed = GetParam().restFrame == 0;
    EXPECT_EQ(bounceSounds(), armed ? 1 : 0);
    if (!armed) {
        EXPECT_TRUE(player().hitTest(pad()));
        EXPECT_TRUE(falling().playing());
        EXPECT_EQ(bounce().currentFrame(), GetParam().restFrame);
        EXPECT_EQ(pad().currentFrame(), 5);
        EXPECT_EQ(controller().currentFrame(), 5);  // standing
    }
}

// The bottom wall stands at 1020.3; the pad's box reaches 16 px above its origin.
INSTANTIATE_TEST_SUITE_P(Cases, PadRestTest,
                         ::testing::Values(RestCase{"armed", 705, false, 0},
                                           RestCase{"onTheBottomWall", 1030, false, 15},
                                           RestCase{"justAboveTheBottomWall", 1020, false, 0},
                                           RestCase{"stopAll", 705, true, 4},
                                           RestCase{"onTheWallWithStopAll", 1030, true, 15}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::objects::testing

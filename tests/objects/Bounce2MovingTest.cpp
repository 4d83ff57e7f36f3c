#include <string>

#include "objects/Bounce2Holder.h"
#include "objects/ObjectFixture.h"

namespace bw::objects::testing {
namespace {

/// A holder starting at level x 100 at the character's feet, carrying its pad to the right, 3 px a
/// tick from the first tick on. The pad's box reaches 40 px to either side and the character's
/// 20, so they overlap once the holder is past x 180: from tick 27 on.
class Bounce2MovingTest : public ObjectFixture {
protected:
    void buildWithHolder() { build(690, "", placed("holder", "Bounce2Holder", 100, 705)); }

    runtime::Ref holder() { return object("holder"); }
    runtime::Ref bounce() { return object("holder.bounce2Moving"); }
};

TEST_F(Bounce2MovingTest, HolderSweeps120PixelsRightAndBack) {
    buildWithHolder();
    tick(Bounce2Holder::kSweepFrames);
    EXPECT_EQ(holder().x(), 100 + 120);
    tick(Bounce2Holder::kSweepFrames / 2);
    EXPECT_EQ(holder().x(), 100 + 60);
    tick(Bounce2Holder::kSweepFrames / 2);
    EXPECT_EQ(holder().x(), 100);
    tick();
    EXPECT_EQ(holder().x(), 103);
}

TEST_F(Bounce2MovingTest, PadInTheHolderThrowsTheCharacterOfItsGrandparent) {
    buildWithHolder();
    tick(27);  // overlapping since this tick, but the pad tests on ticks 25 and 28
    EXPECT_EQ(bounceSounds(), 0);
    EXPECT_EQ(bounce().currentFrame(), 3);
    const double contactY = playerY();

    tick();
    EXPECT_EQ(bounceSounds(), 1);
    EXPECT_EQ(effects().currentFrame(), 11);  // "sfxJumpBasic"
    EXPECT_EQ(object("holder.bounce2Moving.MovePlayer1").currentFrame(), 6);
    EXPECT_EQ(falling().currentFrame(), 6);  // "stopFall"
    EXPECT_FALSE(falling().playing());
    EXPECT_EQ(controller().currentFrame(), 16);  // "moveJump"
    EXPECT_EQ(jumpClip().currentFrame(), 6);
    EXPECT_EQ(playerY(), contactY - 40);

    tick(8);
    EXPECT_FALSE(falling().playing());
    EXPECT_EQ(playerY(), contactY - 9 * 40);
    tick();  // frame 14 resumes the same character's fall
    EXPECT_TRUE(falling().playing());
    EXPECT_EQ(object("holder.bounce2Moving.MovePlayer1").currentFrame(), 5);
    EXPECT_EQ(bounce().currentFrame(), 1);
}

}  // namespace
}  // namespace bw::objects::testing

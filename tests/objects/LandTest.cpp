#include <string>

#include "objects/ObjectFixture.h"

namespace bw::objects::testing {
namespace {

class PlatformTest : public ObjectFixture {
protected:
    /// A platform of the symbol at floor x 180, y 500, with the character falling onto it.
    void buildOverPlatform(const std::string& symbol, double playerY) {
        build(playerY, placed("Land1_1", symbol, 180, 500));
    }

    runtime::Ref platform() { return object("floor1.Land1_1"); }
    runtime::Ref strip() { return object("floor1.Land1_1.landHitArea"); }

    /// Ticks until the platform shows its landed frame.
    void tickUntilLanded() {
        for (int ticks = 1; ticks <= 40; ++ticks) {
            tick();
            if (platform().currentFrame() == 6) {
                return;
            }
        }
        ADD_FAILURE() << "the character never landed";
    }
};

class LandTest : public PlatformTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LandTest, RestsIdleOnFrameFiveWithItsStripShown) {
    build(690, placed("Land1_1", GetParam(), 0, 300));
    tick(5);
    EXPECT_EQ(platform().currentFrame(), 5);
    EXPECT_FALSE(platform().playing());
    EXPECT_TRUE(strip().visible());
    tick(10);
    EXPECT_EQ(platform().currentFrame(), 5);
}

TEST_P(LandTest, ShowsFrameSixWhileStoodOnThenRestsOnFrameTenAndStillTakesLandings) {
    buildOverPlatform(GetParam(), 400);
    tickUntilLanded();
    EXPECT_FALSE(strip().visible());
    const double standing = playerY();
    for (int i = 0; i < 6; ++i) {
        tick();
        EXPECT_EQ(platform().currentFrame(), 6);
        EXPECT_EQ(playerY(), standing);
    }

    player().setY(standing - 200);
    for (int frame = 7; frame <= 10; ++frame) {
        tick();
        EXPECT_EQ(platform().currentFrame(), frame);
    }
    EXPECT_FALSE(platform().playing());
    EXPECT_LT(playerY(), 500);  // still on its way down

    // The strip stays hidden, but the overlap test ignores that: the second landing counts.
    field("Jump").setText("1");
    tickUntilLanded();
    EXPECT_FALSE(strip().visible());
    EXPECT_EQ(field("Jump").text(), "0");
    const double standingAgain = playerY();
    tick(3);
    EXPECT_EQ(playerY(), standingAgain);
    EXPECT_EQ(platform().currentFrame(), 6);
}

INSTANTIATE_TEST_SUITE_P(Symbols, LandTest, ::testing::Values("Land", "LandMoving"),
                         [](const auto& test) { return test.param; });

class LandMovingTest : public PlatformTest {
protected:
    /// Ticks once and notes whether the scroll driver was sent a pulse (it shows frame 6 only in
    /// the tick of the command).
    bool pulsedIn(int ticks) {
        bool pulsed = false;
        for (int i = 0; i < ticks; ++i) {
            tick();
            pulsed = pulsed || find("levelUP").currentFrame() == 6;
        }
        return pulsed;
    }
};

TEST_F(LandMovingTest, OnlyTheFirstLandingGivesAScrollPulse) {
    buildOverPlatform("LandMoving", 200);
    tick();
    ASSERT_EQ(find("levelUP").currentFrame(), 6);  // the trigger's own pulse at its creation
    ASSERT_FALSE(pulsedIn(9));
    ASSERT_EQ(find("levelUP").currentFrame(), 5);

    tickUntilLanded();
    EXPECT_NE(find("levelUP").currentFrame(), 6);
    tick();
    EXPECT_EQ(find("levelUP").currentFrame(), 6);
    EXPECT_FALSE(pulsedIn(12));  // standing on it: no more pulses

    player().setY(playerY() - 200);
    tick(4);
    ASSERT_EQ(platform().currentFrame(), 10);
    tickUntilLanded();
    EXPECT_FALSE(pulsedIn(12));
    EXPECT_EQ(platform().currentFrame(), 6);
}

}  // namespace
}  // namespace bw::objects::testing

#include <string>
#include <vector>

#include "audio/SoundFixture.h"

namespace bw::testing {
namespace {

using Lines = std::vector<std::string>;

class LandingSoundTest : public SoundFixture {
protected:
    /// The top of level 1's platform `Land1_1` (x 180 to 300) in the level's coordinates.
    static constexpr double kPlatformTop = 60;

    /// Puts the character's feet at (x, y) in the air, with the effect player back on its frame 5
    /// as after any other effect, so that the next landing may sound.
    void lift(double x, double y) {
        player().setX(x);
        player().setY(y);
        effects().gotoAndStop(5);
        audio();
    }
};

TEST_F(LandingSoundTest, LandingOnTheGroundSoundsOnceWhileTheCharacterStands) {
    startUp();
    enterLevel("Level_1");
    audio();
    tick(90);
    EXPECT_EQ(starts(audio(), "LandingSoundSoft"), 1);
    EXPECT_EQ(effects().currentFrame(), 26);
}

class LandingHeightTest : public LandingSoundTest, public ::testing::WithParamInterface<double> {};

// The fall moves in steps of 15, so the feet come to stop anywhere from just inside the
// platform's top to 15 pixels deep; every one of those landings sounds.
TEST_P(LandingHeightTest, EveryLandingOnAPlatformSoundsOnce) {
    standOnTheGround();
    lift(240, kPlatformTop - GetParam());
    tick(40);
    EXPECT_EQ(effects().currentFrame(), 26);
    EXPECT_EQ(startsOnly(), Lines{"start LandingSoundSoft loops=1 volume=0.6"});
    const double standing = player().y();
    EXPECT_GT(standing, kPlatformTop);
    EXPECT_LT(standing, kPlatformTop + 18);
    tick(8);
    EXPECT_EQ(player().y(), standing);
}

INSTANTIATE_TEST_SUITE_P(Heights, LandingHeightTest,
                         ::testing::Values(0.5, 1, 4, 5, 6, 9, 10, 11, 14, 15, 16, 29.75, 47, 100,
                                           233),
                         [](const auto& test) {
                             std::string name = std::to_string(test.param);
                             for (char& c : name) {
                                 c = c == '.' ? '_' : c;
                             }
                             return name;
                         });

TEST_F(LandingSoundTest, LandJumpAndLandAgainGivesTwoLandingsAndOneJump) {
    startUp();
    field("ControllerSwitch").setText("1");
    enterLevel("Level_1");
    audio();
    tick(20);
    EXPECT_EQ(startsOnly(), Lines{"start LandingSoundSoft loops=1 volume=0.6"});
    pressJump();
    tick(50);
    ASSERT_EQ(player().y(), 70) << "standing on Land1_1";
    EXPECT_EQ(startsOnly(), (Lines{"start JumpHard loops=1 volume=0.6",
                                   "start LandingSoundSoft loops=1 volume=0.6"}));
}

TEST_F(LandingSoundTest, WalkingOffOntoALowerPlatformSoundsNoSecondLanding) {
    standOnTheGround();
    // Down onto Land1_2 (x 88 to 208, top at 20), stand a while, then run right off its end onto
    // Land1_1 below (x 180 to 300, top at 60).
    lift(120, 10);
    tick(90);
    ASSERT_LT(player().y(), 40);
    EXPECT_EQ(starts(audio(), "LandingSoundSoft"), 1);
    const auto run = find("gameButtons.runRightbtn.RunRight");
    stage().input(run, runtime::InputEvent::MouseDown);
    int ticks = 0;
    while (player().x() < 250 && ticks++ < 120) {
        tick();
    }
    stage().input(run, runtime::InputEvent::MouseUp);
    tick(30);
    ASSERT_GT(player().x(), 230);
    ASSERT_GT(player().y(), kPlatformTop);
    ASSERT_LT(player().y(), kPlatformTop + 18);
    EXPECT_EQ(starts(audio(), "LandingSoundSoft"), 0);
    EXPECT_EQ(effects().currentFrame(), 26);
}

}  // namespace
}  // namespace bw::testing

#include <string>

#include "objects/PusherFixture.h"
#include "runtime/Stage.h"

namespace bw::objects::testing {
namespace {

class PusherEdgeCaseTest : public PusherFixture {
protected:
    /// Builds the level with the member at (x, y), fixed or on a one-member selector.
    void place(const char* symbol, bool onSelector, double x = 240, double y = 0) {
        build(onSelector ? selectorPusher(symbol, x, y) : fixedPusher(symbol, x, y));
    }
};

struct HaltCase {
    const char* symbol;
    bool onSelector;
    int haltFrame;
    bool resumesFall;
};

class PusherHaltTest : public PusherEdgeCaseTest, public ::testing::WithParamInterface<HaltCase> {};

TEST_P(PusherHaltTest, StopAllHaltsThePusherForGood) {
    const auto& halt = GetParam();
    place(halt.symbol, halt.onSelector);
    enter();
    holdAt(100, 10);
    field("stopAll1").setText("1");
    tick(3);
    EXPECT_EQ(pusher().currentFrame(), halt.haltFrame);
    EXPECT_FALSE(pusher().playing());
    EXPECT_EQ(falling().playing(), halt.resumesFall);

    field("stopAll1").setText("0");
    holdOnBubble();
    tick(10);
    EXPECT_EQ(pusher().currentFrame(), halt.haltFrame);
    EXPECT_EQ(bubble().currentFrame(), 5);
}

INSTANTIATE_TEST_SUITE_P(Members, PusherHaltTest,
                         ::testing::Values(HaltCase{"_3ExtraPushUP6", false, 3, false},
                                           HaltCase{"ExtraPushRight", true, 19, false},
                                           // its halt frame is also its second "startFall"
                                           HaltCase{"_4ExtraPushDown1Random", true, 19, true}),
                         [](const auto& test) { return std::string(test.param.symbol); });

struct WallCase {
    const char* name;
    const char* symbol;
    double x;
    /// The stage y of the top of the character's box, or 0 to hold it at local y 10.
    double top;
    double dx;
    double dy;
};

class PusherWallTest : public PusherEdgeCaseTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(PusherWallTest, StepsIntoAWallAreTakenBackOneByOne) {
    const auto& wall = GetParam();
    place(wall.symbol, false, wall.x);
    enter();
    if (wall.top != 0) {
        // The character's box reaches 60 px above its feet.
        pusher().setY(wall.top + 60 - level().y() - 10);
    }
    holdOnBubble();
    const double startX = player().x();
    const double startY = player().y();
    ASSERT_TRUE(tickUntilBurst());
    tick(2);  // push frames 5 and 6
    EXPECT_EQ(pusher().currentFrame(), 6);
    EXPECT_DOUBLE_EQ(player().x() - startX, wall.dx);
    EXPECT_DOUBLE_EQ(player().y() - startY, wall.dy);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, PusherWallTest,
    ::testing::Values(
        // 30 px from wallLeft: the 25 px step still clears it, the 20 px step would not.
        WallCase{"leftWall", "_3ExtraPushLeftUP1", 50, 0, -25, -55},
        // 25 px from wallRight: the first step stays, the second is taken back.
        WallCase{"rightWall", "_3ExtraPushRightUP1", 435, 0, 25, -55},
        // 22 px under wallTop: each step is tested after the 5 px scroll has brought the character
        // down again, so only the 20 px step is taken back.
        WallCase{"topWall", "_3ExtraPushLeftUP1", 240, 22, -45, -35}),
    [](const auto& test) { return std::string(test.param.name); });

class PusherRepeatTest : public PusherEdgeCaseTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(PusherRepeatTest, OnlyLeftTwoHaltsAndResetsAgainOnItsPushFrames) {
    const bool again = std::string(GetParam()) == "_2ExtraPushLeft2";
    place(GetParam(), false, 400);
    enter();
    holdOnBubble();
    ASSERT_TRUE(tickUntilBurst());
    for (int frame = 5; frame <= 6; ++frame) {
        falling().gotoAndPlay(1);
        field("Jump").setText("1");
        tick();
        ASSERT_EQ(pusher().currentFrame(), frame);
        EXPECT_EQ(falling().currentFrame() == frameOf(falling(), "stopFall"), again);
        EXPECT_EQ(field("Jump").text(), again ? "0" : "1");
    }
}

INSTANTIATE_TEST_SUITE_P(Members, PusherRepeatTest,
                         ::testing::Values("_2ExtraPushLeft2", "_2ExtraPushLeft2Strong"),
                         [](const auto& test) { return std::string(test.param); });

TEST_F(PusherEdgeCaseTest, UpOneSixtyFourLetsAJumpInMidAirStartANewLift) {
    place("_3ExtraPushUP1_64", false, 240, -300);
    startUp();
    field("ControllerSwitch").setText("0");  // tilt mode: the whole screen is the jump control
    enterLevel();
    const auto press = [this] {
        stage().input(find("gameButtons.jumpFullControl.jumpBtn"), runtime::InputEvent::Click);
    };
    press();
    ASSERT_EQ(JumpLift().currentFrame(), 6);
    tick(4);
    press();
    EXPECT_EQ(JumpLift().currentFrame(), 10) << "a press during the lift starts no new lift";

    pusher().setX(player().x());
    pusher().setY(player().y() - 30);
    ASSERT_TRUE(tickUntilBurst());
    EXPECT_EQ(pusher().currentFrame(), 4);
    EXPECT_EQ(field("Jump").text(), "0");
    EXPECT_GT(JumpLift().currentFrame(), 10) << "the pusher leaves the lift running";
    press();
    EXPECT_EQ(JumpLift().currentFrame(), 6);
    EXPECT_EQ(field("Jump").text(), "1");
}

class PusherDownTest : public PusherEdgeCaseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PusherDownTest, CarriesTheCharacterOffTheGroundOntoTheBottomWall) {
    place(GetParam() ? "_4ExtraPushDown1Random" : "_4ExtraPushDown1", GetParam(), 240, -300);
    enter();
    tick(10);
    ASSERT_EQ(level().currentFrame(), 3);  // the character stands on the ground
    const auto body = GetParam() ? selector() : pusher();
    body.setX(player().x());
    body.setY(player().y() - 30);
    ASSERT_TRUE(tickUntilBurst());
    EXPECT_TRUE(falling().playing()) << "a downward pusher leaves the fall running";
    tick(3);
    EXPECT_GE(level().currentFrame(), frameOf(level(), "GameOver"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, PusherDownTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "selector" : "fixed"; });

struct RetireCase {
    const char* symbol;
    bool onSelector;
    int restFrame;
};

class PusherRetireTest : public PusherEdgeCaseTest,
                         public ::testing::WithParamInterface<RetireCase> {};

TEST_P(PusherRetireTest, ABubbleScrolledOntoTheBottomWallRetires) {
    const auto& retire = GetParam();
    place(retire.symbol, retire.onSelector, 400, 400);
    enter();
    holdAt(100, -100);
    EXPECT_EQ(bubble().x(), 0);
    level().setY(level().y() + 100);
    tick(2);
    EXPECT_EQ(bubble().x(), -600);
    EXPECT_EQ(pusher().currentFrame(), retire.restFrame);
    EXPECT_FALSE(pusher().playing());

    holdOnBubble();
    tick(10);
    EXPECT_EQ(pusher().currentFrame(), retire.restFrame);
    EXPECT_EQ(bubble().currentFrame(), 5);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PusherRetireTest,
                         ::testing::Values(RetireCase{"_3ExtraPushUP6", false, 3},
                                           RetireCase{"ExtraPushRight", true, 5}),
                         [](const auto& test) {
                             return test.param.onSelector ? "selector" : "fixed";
                         });

TEST_F(PusherEdgeCaseTest, AMemberThatHandsOverTestsNoMore) {
    // The member stands on both frames of the selector, so it outlives its hand-over.
    build(selectorPusher("ExtraPushRight", 240, 0, 2));
    enter();
    find("playGame.selector.changeText.changeText").setText("1");
    for (int i = 0; i < 3 && pusher().currentFrame() != 4; ++i) {
        tick();
    }
    ASSERT_EQ(pusher().currentFrame(), 4);
    holdOnBubble();
    const double startX = player().x();
    tick();  // the check of frame 5 hands over instead of testing again
    EXPECT_EQ(selector().currentFrame(), 2);
    EXPECT_EQ(pusher().currentFrame(), 5);
    EXPECT_FALSE(pusher().playing());
    tick(10);
    EXPECT_EQ(pusher().currentFrame(), 5);
    EXPECT_EQ(bubble().currentFrame(), 5);
    EXPECT_EQ(player().x(), startX);
    EXPECT_NE(falling().currentFrame(), frameOf(falling(), "stopFall"));
}

}  // namespace
}  // namespace bw::objects::testing

/*
 * Pins down what a `Ref` does when there is nothing suitable behind it. Commands through an empty
 * reference are ignored and readings give neutral values, so callers need no check of their own.
 * The same holds for a clip command on a text field or a text command on a clip. A reference also
 * turns empty by itself once its object has left the stage.
 */
#include <cmath>

#include "StageFixture.h"

namespace bw::runtime::testing {
namespace {

class AbsentTargetTest : public StageFixture {};

TEST_F(AbsentTargetTest, CommandsThroughAnEmptyReferenceDoNothingAndReadingsAreNeutral) {
    layout(R"({"symbol": "Root", "frames": 2, "shapes": [{"box": [0, 0, 10, 10]}]})");
    start();
    tick();
    const Ref absent = find("nobody");
    const Ref root = find("root");
    absent.gotoAndPlay(2);
    absent.gotoAndStop("x");
    absent.play();
    absent.stop();
    absent.nextFrame();
    absent.prevFrame();
    absent.setX(4);
    absent.setY(4);
    absent.setVisible(false);
    absent.setText("t");
    absent.setNumber(1);
    absent.increment();
    absent.wholeIncrement();
    // The handler fails the test if it is ever called, which covers both the registration and the
    // input sent next.
    absent.on(InputEvent::Click, *stage().root(), "h", [] { FAIL(); });
    stage().input(absent, InputEvent::Click);

    EXPECT_EQ(absent.currentFrame(), 0);
    EXPECT_FALSE(absent.playing());
    EXPECT_EQ(absent.x(), 0);
    EXPECT_FALSE(absent.visible());
    EXPECT_EQ(absent.text(), "");
    // The number reads as NaN rather than 0, which is why `equals(0)` is false although the
    // position reads 0.
    EXPECT_TRUE(std::isnan(absent.number()));
    EXPECT_FALSE(absent.equals(0));
    EXPECT_FALSE(absent.hitTest(root));
    EXPECT_FALSE(root.hitTest(absent));
    EXPECT_FALSE(absent["child"]);
    EXPECT_FALSE(absent.parent());
    // The root has a second frame, so a command that had strayed to it would show here.
    EXPECT_EQ(root.currentFrame(), 1);
}

TEST_F(AbsentTargetTest, ClipCommandsOnATextFieldAndTextCommandsOnAClipDoNothing) {
    layout(R"({"symbol": "Root", "frames": 3,
               "children": [{"name": "field", "kind": "text", "box": [0, 0, 1, 1], "text": "7"}]})");
    start();
    tick();
    find("field").gotoAndStop(2);
    find("root").setText("x");
    EXPECT_EQ(find("field").currentFrame(), 0);
    EXPECT_EQ(find("root").text(), "");
    EXPECT_EQ(find("field").text(), "7");
}

TEST_F(AbsentTargetTest, ReferenceGoesEmptyWhenItsObjectLeavesTheStage) {
    layout(R"({"symbol": "Root", "frames": 2,
               "children": [{"name": "kid", "symbol": "Kid", "frames": [1, 1]}]})");
    layout(R"({"symbol": "Kid", "frames": 1})");
    start();
    tick();
    Ref kid = find("kid");
    ASSERT_TRUE(kid);
    // Root frame 2 lies outside the kid's stretch [1, 1], so this tick removes it.
    tick();
    EXPECT_FALSE(kid);
    kid.setX(3);  // no crash, no effect
    EXPECT_EQ(kid.x(), 0);
}

}  // namespace
}  // namespace bw::runtime::testing

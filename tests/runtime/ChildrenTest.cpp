/*
 * Exercises the life of children placed on a stretch of their parent's frames. Entering the
 * stretch creates the child, staying on it keeps the child's state, and leaving it removes the
 * child, so a later return makes a new one. The journal records frames and notes as they run,
 * which lets the tests check order as well as state. The last test builds a stage directly and
 * looks up clips by dotted path.
 */
#include "StageFixture.h"

#include "runtime/TextField.h"

namespace bw::runtime::testing {
namespace {

class ChildrenTest : public StageFixture {
protected:
    // The stage is not started here, so that a test can still add its scripts before calling
    // `start()`.
    void SetUp() override {
        layout(R"({"symbol": "Root", "frames": 4,
                   "children": [{"name": "kid", "symbol": "Kid", "frames": [2, 3], "x": 5},
                                {"name": "label", "kind": "text", "frames": [1, 4],
                                 "box": [0, 0, 10, 10], "text": "start"}]})");
        layout(R"({"symbol": "Kid", "frames": 6})");
    }
};

TEST_F(ChildrenTest, ChildExistsOnItsStretchKeepsItsStateAndComesBackFresh) {
    start();
    tick();
    EXPECT_FALSE(find("kid"));
    EXPECT_EQ(find("label").text(), "start");
    tick();
    ASSERT_TRUE(find("kid"));
    EXPECT_EQ(find("kid").x(), 5);
    // Created in this tick's advance: its frame 1 runs now, after its parent's frame.
    EXPECT_EQ(journal(), (Lines{"root@1", "root@2", "kid@1"}));

    // Differs from the placed 5, so the next tick would reveal a placement applied again within
    // the stretch.
    find("kid").setX(99);
    tick();
    EXPECT_EQ(find("kid").x(), 99);
    EXPECT_EQ(find("kid").currentFrame(), 2);
    Ref old = find("kid");
    tick();  // frame 4: the stretch is left
    EXPECT_FALSE(old);
    EXPECT_FALSE(find("kid"));
    tick(2);  // frames 1, 2: a new instance at its frame 1, playing, at the placed position
    ASSERT_TRUE(find("kid"));
    EXPECT_EQ(find("kid").x(), 5);
    EXPECT_EQ(find("kid").currentFrame(), 1);
    EXPECT_TRUE(find("kid").playing());
}

TEST_F(ChildrenTest, ChildCreatedByAGoToRunsItsFirstFrameInTheChainAfterItsParent) {
    script("Root", {{1,
                     [](ScriptedClip& root) {
                         // The go-to places the children of frame 3, but the action of frame 3
                         // waits until this one returns. The note therefore comes before "root@3"
                         // in the journal.
                         root.gotoAndStop(3);
                         root.note("root frame 1 done");
                     }},
                    {3, [](ScriptedClip& root) { root.child("kid").gotoAndStop(5); }}});
    start();
    tick();
    // There is no "kid@1": the root's frame 3 action redirects the new kid to frame 5 before its
    // first frame has had its turn.
    EXPECT_EQ(journal(), (Lines{"root@1", "root frame 1 done", "root@3", "kid@5"}));
    EXPECT_EQ(find("kid").currentFrame(), 5);
}

TEST_F(ChildrenTest, TextFieldKeepsItsTextAcrossTheStretchAndNumbersBecomeShortestText) {
    start();
    tick();
    // The text must be the shortest form of the number, "0.6" here and "1" rather than "1.0"
    // below.
    find("label").setNumber(0.6);
    tick(2);
    EXPECT_EQ(find("label").text(), "0.6");
    find("label").setNumber(1);
    EXPECT_EQ(find("label").text(), "1");
    find("label").increment();
    EXPECT_EQ(find("label").text(), "2");
}

TEST_F(ChildrenTest, ClipRemovedByItsOwnActionFinishesThatActionSafely) {
    script("Kid", {{1, [](ScriptedClip& kid) {
                        // Removal takes effect at once, so `onStage()` is already false below. The
                        // object itself must outlive the running action, and the root's frame 4
                        // action waits for that action to end.
                        kid.root().gotoAndStop(4);  // leaves the stretch: kid is removed
                        kid.setX(1);                // its own members are still there
                        kid.child("nothing").setY(3);
                        kid.note(kid.onStage() ? "still on stage" : "gone");
                    }}});
    start();
    tick(2);
    EXPECT_EQ(journal(), (Lines{"root@1", "root@2", "kid@1", "gone", "root@4"}));
    EXPECT_FALSE(find("kid"));
}

TEST_F(ChildrenTest, AdvanceLeavesChildrenBornInThatStepOnTheirFirstFrame) {
    start();
    // The second tick creates the kid. Advancing it in that same step would skip its frame 1.
    tick(2);
    EXPECT_EQ(find("kid").currentFrame(), 1);
    tick();
    EXPECT_EQ(find("kid").currentFrame(), 2);
}

using ChildrenOrderTest = StageFixture;

TEST_F(ChildrenOrderTest, FramesEnteredWhileTheTreeChangesRunInDisplayOrderAndRemovedOnesNot) {
    // The stage keeps the walk of the tree between ticks; a tick that removes a subtree and
    // creates a clip between two siblings must still advance and run in display order.
    layout(R"({"symbol": "Root", "frames": 3,
                       "children": [{"name": "a", "symbol": "Leaf"},
                                    {"name": "gone", "symbol": "Branch", "frames": [1, 1]},
                                    {"name": "born", "symbol": "Leaf", "frames": [2, 3]},
                                    {"name": "z", "symbol": "Leaf"}]})");
    layout(R"({"symbol": "Branch", "frames": 4,
                       "children": [{"name": "twig", "symbol": "Leaf"}]})");
    layout(R"({"symbol": "Leaf", "frames": 4})");
    start();
    tick();
    EXPECT_EQ(journal(), (Lines{"root@1", "a@1", "gone@1", "twig@1", "z@1"}));
    tick();
    // The removed branch takes its twig with it. `born` runs between its siblings although it was
    // created later than `z`.
    EXPECT_EQ(journal(), (Lines{"root@2", "a@2", "born@1", "z@2"}));
    tick();
    EXPECT_EQ(journal(), (Lines{"root@3", "a@3", "born@2", "z@3"}));
    tick();
    // The root wraps to frame 1, which brings the branch back as a new instance at its frame 1,
    // while `a` and `z` carry on to 4.
    EXPECT_EQ(journal(), (Lines{"root@1", "a@4", "gone@1", "twig@1", "z@4"}));
    tick();
    // `a` and `z` wrap from frame 4 to 1 by themselves; `born` is at 1 because it is new again.
    EXPECT_EQ(journal(), (Lines{"root@2", "a@1", "born@1", "z@1"}));
}

TEST(ClipPathsTest, FindAndPathAgreeOnDottedInstanceNames) {
    platform::headless::HeadlessPlatform platform;
    LayoutLibrary layouts;
    layouts.add(LayoutLibrary::parse(
        R"({"symbol": "Root", "children": [{"name": "outer", "symbol": "Outer"}]})", "r.json"));
    layouts.add(LayoutLibrary::parse(
        R"({"symbol": "Outer", "children": [{"name": "inner", "kind": "text",
             "box": [0, 0, 1, 1]}]})",
        "o.json"));
    // Left empty: clips whose symbols have no registered code are still built from their layouts.
    SymbolRegistry registry;
    Stage stage(platform.platform(), layouts, registry, "Root");
    stage.tick();
    EXPECT_EQ(stage.find("root").get(), stage.root());
    // Paths start below the root. The name "root" stands for the root itself and is not a prefix
    // of its children's paths.
    EXPECT_EQ(stage.find("outer.inner").get()->path(), "outer.inner");
    EXPECT_EQ(stage.root()->path(), "root");
    EXPECT_FALSE(stage.find("outer.missing"));
    // A text field has no children, so a path that goes on through it finds nothing.
    EXPECT_FALSE(stage.find("outer.inner.deeper"));
    EXPECT_EQ(stage.find("outer").get()->symbol(), "Outer");
}

}  // namespace
}  // namespace bw::runtime::testing

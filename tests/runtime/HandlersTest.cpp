/*
 * Covers how input, ticks, mouse releases, keys and sensor readings reach registered handlers. A
 * registration belongs to a clip and carries a name: repeating it does not add a second one, and
 * it ends when that clip leaves the stage. `SetUp` brings the stage to the point where the owner
 * has registered its handlers, and the tests then send events and read the journal. Visibility and
 * the order of handlers and frame actions are checked the same way.
 */
#include "StageFixture.h"

namespace bw::runtime::testing {
namespace {

// The root holds a button and, on frames 1 to 2 only, a clip that registers handlers.
class HandlersTest : public StageFixture {
protected:
    void SetUp() override {
        layout(R"({"symbol": "Root", "frames": 3,
                   "children": [
                     {"name": "panel", "symbol": "Panel"},
                     {"name": "owner", "symbol": "Owner", "frames": [1, 2]}]})");
        layout(R"({"symbol": "Panel", "frames": 1,
                   "children": [{"name": "button", "kind": "button", "box": [0, 0, 40, 20],
                                 "text": "Go"}]})");
        layout(R"({"symbol": "Owner", "frames": 1})");
        // Stopping the root keeps the owner on the stage until a test moves the root itself.
        script("Root", {{1, [](ScriptedClip& root) { root.stop(); }}});
        script("Owner",
               {{1, [](ScriptedClip& owner) {
                     Ref button = owner.at("panel.button");
                     for (int twice = 0; twice < 2; ++twice) {
                         // The handlers hold a plain reference to the owner. That works because
                         // the registrations are tied to the owner and end with it.
                         button.on(InputEvent::Click, owner, "onGo",
                                   [&owner] { owner.note("clicked"); });
                         owner.stage().tickHandlers().add(owner.anchor(), "everyTick",
                                                          [&owner] { owner.note("tick"); });
                         owner.stage().mouseUpHandlers().add(owner.anchor(), "released",
                                                             [&owner] { owner.note("released"); });
                     }
                 }}});
        start();
        tick();
        // Reading the journal empties it, so the tests start without the lines of the first tick.
        journal();
    }
};

TEST_F(HandlersTest, RegisteringTheSameHandlerTwiceLeavesOneRegistration) {
    stage().input(find("panel.button"), InputEvent::Click);
    stage().stageMouseUp();
    tick();
    // One line for each kind of event, although the set-up registered each handler twice.
    EXPECT_EQ(journal(), (Lines{"clicked", "released", "tick"}));
}

TEST_F(HandlersTest, HiddenButtonOrHiddenParentTakesNoInput) {
    find("panel.button").setVisible(false);
    stage().input(find("panel.button"), InputEvent::Click);
    find("panel.button").setVisible(true);
    // The button itself is shown again here, so it is the hidden parent alone that blocks the
    // second input.
    find("panel").setVisible(false);
    stage().input(find("panel.button"), InputEvent::Click);
    EXPECT_EQ(journal(), Lines{});
    find("panel").setVisible(true);
    stage().input(find("panel.button"), InputEvent::Click);
    EXPECT_EQ(journal(), Lines{"clicked"});
}

TEST_F(HandlersTest, HandlersEndWithTheClipThatRegisteredThem) {
    // Called from outside any action, the go-to runs frame 3 before it returns. The panel has no
    // stretch of its own, so the button is still there and the silence below is due to the ended
    // registrations.
    stage().root()->gotoAndStop(3);  // owner leaves the stage
    EXPECT_EQ(journal(), Lines{"root@3"});
    stage().input(find("panel.button"), InputEvent::Click);
    stage().stageMouseUp();
    tick();
    EXPECT_EQ(journal(), Lines{});
}

TEST_F(HandlersTest, OnlyTheEventRegisteredForReachesTheHandler) {
    for (auto event : {InputEvent::TouchBegin, InputEvent::TouchEnd, InputEvent::MouseDown,
                       InputEvent::MouseUp}) {
        stage().input(find("panel.button"), event);
    }
    EXPECT_EQ(journal(), Lines{});
}

TEST_F(HandlersTest, GoToFromAHandlerRunsItsActionBeforeTheNextHandler) {
    Clip& owner = *find("owner").clip();
    stage().mouseUpHandlers().add(owner.anchor(), "jump", [this] {
        // Frame 2 is still in the owner's stretch, so the owner stays. The action of frame 2 waits
        // for this handler to return, hence "jump issued" before "root@2", and runs before
        // "after".
        stage().root()->gotoAndStop(2);
        m_journal.push_back("jump issued");
    });
    stage().mouseUpHandlers().add(find("panel").get()->anchor(), "after",
                                  [this] { m_journal.push_back("after"); });
    stage().stageMouseUp();
    EXPECT_EQ(journal(), (Lines{"released", "jump issued", "root@2", "after"}));
}

TEST_F(HandlersTest, KeyDownReportsWhetherAHandlerPreventedTheDefault) {
    // The result is true only when a handler called `preventDefault()`. With no handler at all, or
    // with one that ignores the key, it is false.
    EXPECT_FALSE(stage().keyDown(Key::Back));
    stage().keyDownHandlers().add(find("panel").get()->anchor(), "back", [](KeyEvent& event) {
        if (event.key == Key::Back) {
            event.preventDefault();
        }
    });
    EXPECT_TRUE(stage().keyDown(Key::Back));
    EXPECT_FALSE(stage().keyDown(Key::Other));
}

TEST_F(HandlersTest, AccelerometerReadingsReachTheirHandlersThroughThePlatform) {
    double seen = 0;
    stage().accelerometerHandlers().add(find("panel").get()->anchor(), "acc",
                                        [&seen](double x) { seen = x; });
    m_platform.accelerometer().emit(-0.5);
    // The reading arrives during `emit`, without a tick.
    EXPECT_EQ(seen, -0.5);
}

TEST_F(HandlersTest, PressableAtFindsTheTopmostShownButtonUnderThePoint) {
    // The button covers x 0 to 40 and y 0 to 20, so (10, 10) is inside and (50, 10) is not. Hiding
    // it makes the inside point miss too.
    EXPECT_EQ(stage().pressableAt(10, 10), find("panel.button").get());
    EXPECT_EQ(stage().pressableAt(50, 10), nullptr);
    find("panel.button").setVisible(false);
    EXPECT_EQ(stage().pressableAt(10, 10), nullptr);
}

}  // namespace
}  // namespace bw::runtime::testing

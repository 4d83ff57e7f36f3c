/*
 * Checks the quit dialog of the pause screen, which rests closed on frame 5 and open on frame 6.
 * The fixture's press() sends an input event to a button by its path, and the tests then read the
 * dialog's frame, the children it holds and what the platform recorded. The dialog is a child of
 * the pause screen, so each test starts up, plays a level and pauses before it looks for it.
 */
#include "screens/ResultsFixture.h"

namespace bw::testing {
namespace {

using runtime::InputEvent;

class GamePauseMenuTest : public ResultsFixture {
protected:
    runtime::Ref dialog() { return find("GameResults.gamePause.quitMenu"); }
    static constexpr const char* kOpener = "GameResults.gamePause.quitMenu.openTick.selectBtn";
    static constexpr const char* kCloser = "GameResults.gamePause.quitMenu.closeTick.selectBtn";
    void openDialog() {
        // Cleared first, so that finding the mode on after the click proves that opening the
        // dialog turned it on.
        stage().setTouchPointMode(false);
        press(kOpener, InputEvent::Click);
    }
};

TEST_F(GamePauseMenuTest, RestsClosedOnThePauseScreenAndItsTickBoxesOpenAndCloseIt) {
    startUp();
    playLevel("Level_3");
    pause();
    EXPECT_EQ(dialog().currentFrame(), 5);
    EXPECT_FALSE(dialog().playing());
    // A child that is not on the current frame comes back as a Ref that tests false; this is how
    // the tests tell the closed frame from the open one.
    EXPECT_FALSE(dialog()["SelectBtn1"]);
    EXPECT_FALSE(dialog()["closeTick"]);
    // One round for each way of closing. The second round also shows that the dialog can be opened
    // again after it was closed.
    for (const char* closer : {"GameResults.gamePause.quitMenu.SelectBtn3", kCloser}) {
        openDialog();
        EXPECT_EQ(dialog().currentFrame(), 6);
        EXPECT_FALSE(dialog().playing());
        EXPECT_TRUE(stage().touchPointMode());
        EXPECT_FALSE(dialog()["openTick"]);
        ASSERT_TRUE(find(kCloser));
        press(closer, InputEvent::Click);
        EXPECT_EQ(dialog().currentFrame(), 5) << closer;
        EXPECT_FALSE(dialog().playing());
        EXPECT_FALSE(dialog()["SelectBtn1"]);
        EXPECT_TRUE(find(kOpener));
    }
}

TEST_F(GamePauseMenuTest, TheTickBoxesAnswerClicksOnly) {
    startUp();
    playLevel("Level_3");
    pause();
    press(kOpener, InputEvent::TouchBegin);
    press(kOpener, InputEvent::MouseDown);
    // Still closed: the opener ignores both the touch and the mouse-down, so only the click in
    // openDialog() moves the dialog to frame 6.
    EXPECT_EQ(dialog().currentFrame(), 5);
    openDialog();
    press(kCloser, InputEvent::TouchBegin);
    EXPECT_EQ(dialog().currentFrame(), 6);
}

struct DialogCase {
    const char* button;
    InputEvent event;
    bool quits;

    friend void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.button; }
};

class GamePauseMenuButtonTest : public GamePauseMenuTest,
                                public ::testing::WithParamInterface<DialogCase> {};

TEST_P(GamePauseMenuButtonTest, TheFirstTwoEndTheApplicationAndTheThirdClosesTheDialog) {
    startUp();
    playLevel("Level_3");
    pause();
    openDialog();
    // Drops what the start-up, the level and the pause recorded, so that the sound and save checks
    // below see this press alone.
    forget();
    press(std::string("GameResults.gamePause.quitMenu.") + GetParam().button, GetParam().event);
    EXPECT_EQ(m_platform.application().exitRequested(), GetParam().quits);
    EXPECT_EQ(audio(),
              GetParam().quits ? std::vector<std::string>{"stopall"} : std::vector<std::string>{});
    // Quitting leaves the dialog open on frame 6, without openTick; closing it returns to frame 5,
    // where openTick exists again.
    EXPECT_EQ(dialog().currentFrame(), GetParam().quits ? 6 : 5);
    EXPECT_FALSE(dialog().playing());
    EXPECT_EQ(static_cast<bool>(dialog()["openTick"]), !GetParam().quits);
    // Nothing is saved on the way out.
    EXPECT_EQ(commandsTo("mySavedData"), std::vector<std::string>{});
}

// Unlike the tick boxes, these three buttons answer a touch as well as a click, so each is tried
// with both.
INSTANTIATE_TEST_SUITE_P(Buttons, GamePauseMenuButtonTest,
                         ::testing::Values(DialogCase{"SelectBtn1", InputEvent::Click, true},
                                           DialogCase{"SelectBtn1", InputEvent::TouchBegin, true},
                                           DialogCase{"SelectBtn2", InputEvent::Click, true},
                                           DialogCase{"SelectBtn2", InputEvent::TouchBegin, true},
                                           DialogCase{"SelectBtn3", InputEvent::Click, false},
                                           DialogCase{"SelectBtn3", InputEvent::TouchBegin, false}),
                         [](const auto& test) {
                             // Each button occurs twice, and GoogleTest needs unique names, so the
                             // event is appended, as in "SelectBtn1Click".
                             return std::string(test.param.button) +
                                    (test.param.event == InputEvent::Click ? "Click" : "Touch");
                         });

}  // namespace
}  // namespace bw::testing

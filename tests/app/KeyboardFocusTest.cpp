#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/KeyEvents.h"

#include "app/bouncewick/KeyboardFocus.h"
#include "support/GameFixture.h"

namespace bw::app {
namespace {

using Paths = std::vector<std::string>;
using testing::padButton;
using testing::stick;

constexpr const char* kResume = "GameResults.gamePause.SelectBtn1";
constexpr const char* kQuitDialog = "GameResults.gamePause.quitMenu";
constexpr const char* kQuitDialogOpener = "GameResults.gamePause.quitMenu.openTick.selectBtn";
const Paths kPauseScreenButtons = {
    kResume, "GameResults.gamePause.SelectBtn2", "GameResults.gamePause.SelectBtn3",
    "GameResults.gamePause.controlSwitch.select2Btn", kQuitDialogOpener};
const Paths kQuitDialogButtons = {"GameResults.gamePause.quitMenu.closeTick.selectBtn",
                                  "GameResults.gamePause.quitMenu.SelectBtn1",
                                  "GameResults.gamePause.quitMenu.SelectBtn2",
                                  "GameResults.gamePause.quitMenu.SelectBtn3"};

// The site is reachable, so that the advert strip shows no retry buttons beside the menu's.
class KeyboardFocusTest : public bw::testing::GameFixture {
protected:
    explicit KeyboardFocusTest(platform::headless::HeadlessPlatform::Options options =
                                   platform::headless::HeadlessPlatform::Options::online())
        : GameFixture(std::move(options)) {}

    /// Ticks as the window does, telling the focus before each tick.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_focus.beforeTick();
            GameFixture::tick();
        }
    }

    /// Starts the game and lets the main menu and its small clips rest with their buttons armed.
    void showMainMenu() {
        startUp();
        field("Levels").setText("25");
        tick(10);
    }

    bool down(SDL_Scancode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event event = testing::keyEvent(SDL_KEYDOWN, code, repeat);
        event.key.keysym.mod = mod;
        return m_focus.handle(event);
    }
    bool up(SDL_Scancode code) { return m_focus.handle(testing::keyEvent(SDL_KEYUP, code)); }
    /// Presses and lets go of a key; returns whether the key down was taken.
    bool key(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
        const bool taken = down(code, mod);
        EXPECT_EQ(up(code), taken);
        return taken;
    }
    /// Presses and lets go of a controller's button; returns whether the press was taken.
    bool pad(SDL_GameControllerButton button) {
        const bool taken = m_focus.handle(padButton(SDL_CONTROLLERBUTTONDOWN, button));
        EXPECT_EQ(m_focus.handle(padButton(SDL_CONTROLLERBUTTONUP, button)), taken);
        return taken;
    }
    /// Moves the controller's left stick; its motion is never taken.
    void push(SDL_GameControllerAxis axis, Sint16 value) {
        EXPECT_FALSE(m_focus.handle(stick(value, axis)));
    }

    /// From the main menu, plays Level_3 in button mode and pauses it with the mouse.
    void pauseALevel() {
        field("ControllerSwitch").setText("1");
        enterLevel("Level_3");
        tick(4);
        stage().input(find("GameResults.pauseButton.SelectBtn"), runtime::InputEvent::Click);
        tick(4);
    }

    /// The path of the button under the focus frame, or empty.
    std::string focusedPath() {
        const auto box = m_focus.focused();
        if (!box) {
            return "";
        }
        for (const auto& button : m_focus.armedButtons()) {
            if (button.get()->ownBounds() == box) {
                return button.get()->path();
            }
        }
        return "?";
    }

    Paths armedPaths() {
        Paths paths;
        for (const auto& button : m_focus.armedButtons()) {
            paths.push_back(button.get()->path());
        }
        return paths;
    }

    KeyboardFocus m_focus{stage()};
};

TEST_F(KeyboardFocusTest, FindsTheMenusArmedButtonsInReadingOrder) {
    showMainMenu();
    EXPECT_EQ(armedPaths(),
              (Paths{"gameMenu.playButton.playBtn2", "gameMenu.LevelBtn", "gameMenu.coinsBtn",
                     "gameMenu.optionButton.select2Btn", "gameMenu.soundButton.select1Btn",
                     "gameMenu.shareButton.button_1", "gameMenu.quitButton.selectBtn"}));
}

TEST_F(KeyboardFocusTest, LeavesOutHiddenButtonsAndButtonsWithoutAClickHandler) {
    showMainMenu();
    field("Levels").setText("3");
    stage().root()->findChild("gameMenu")->asClip()->gotoAndStop("LevelSelect1");
    // While the page builds, its buttons are shown but not armed yet.
    EXPECT_EQ(armedPaths(), Paths{});
    tick(3);
    EXPECT_EQ(armedPaths(),
              (Paths{"gameMenu.selectBtn_1", "gameMenu.selectBtn_2", "gameMenu.selectBtn_3",
                     "gameMenu.selectBack1", "gameMenu.selectNext1"}));
}

TEST_F(KeyboardFocusTest, TheFirstKeyShowsTheFocusAndTheArrowsMoveIt) {
    showMainMenu();
    EXPECT_EQ(m_focus.focused(), std::nullopt);
    EXPECT_TRUE(key(SDL_SCANCODE_DOWN));
    EXPECT_EQ(focusedPath(), "gameMenu.playButton.playBtn2");
    EXPECT_TRUE(key(SDL_SCANCODE_DOWN));
    EXPECT_EQ(focusedPath(), "gameMenu.LevelBtn");
    EXPECT_TRUE(key(SDL_SCANCODE_UP));
    EXPECT_EQ(focusedPath(), "gameMenu.playButton.playBtn2");
    // Nothing above or beside it: the focus stays.
    EXPECT_TRUE(key(SDL_SCANCODE_UP));
    EXPECT_TRUE(key(SDL_SCANCODE_LEFT));
    EXPECT_EQ(focusedPath(), "gameMenu.playButton.playBtn2");
    EXPECT_EQ(find("root").currentFrame(), 5);
}

TEST_F(KeyboardFocusTest, TabWalksTheReadingOrderAndWraps) {
    showMainMenu();
    key(SDL_SCANCODE_TAB);
    EXPECT_EQ(focusedPath(), "gameMenu.playButton.playBtn2");
    key(SDL_SCANCODE_TAB, KMOD_LSHIFT);
    EXPECT_EQ(focusedPath(), "gameMenu.quitButton.selectBtn");
    key(SDL_SCANCODE_TAB);
    EXPECT_EQ(focusedPath(), "gameMenu.playButton.playBtn2");
    key(SDL_SCANCODE_TAB);
    EXPECT_EQ(focusedPath(), "gameMenu.LevelBtn");
}

TEST_F(KeyboardFocusTest, ReturnClicksTheFocusedButtonAndTheFocusFollowsToTheNewPage) {
    showMainMenu();
    key(SDL_SCANCODE_DOWN);
    key(SDL_SCANCODE_DOWN);
    EXPECT_TRUE(key(SDL_SCANCODE_RETURN));
    // Like the mouse, the click reaches the game at the start of the next tick.
    EXPECT_EQ(find("gameMenu").currentFrame(), 4);
    tick();
    EXPECT_EQ(find("gameMenu").currentFrame(), 9);
    EXPECT_EQ(m_focus.focused(), std::nullopt);
    tick(2);
    EXPECT_EQ(focusedPath(), "gameMenu.selectBtn_1");

    // Around the grid: rows and columns, then down to the page's own buttons.
    const std::vector<std::pair<SDL_Scancode, const char*>> steps = {
        {SDL_SCANCODE_RIGHT, "gameMenu.selectBtn_2"}, {SDL_SCANCODE_DOWN, "gameMenu.selectBtn_7"},
        {SDL_SCANCODE_LEFT, "gameMenu.selectBtn_6"},  {SDL_SCANCODE_LEFT, "gameMenu.selectBtn_6"},
        {SDL_SCANCODE_DOWN, "gameMenu.selectBtn_11"}, {SDL_SCANCODE_DOWN, "gameMenu.selectBtn_16"},
        {SDL_SCANCODE_DOWN, "gameMenu.selectBtn_21"}, {SDL_SCANCODE_DOWN, "gameMenu.selectBack1"},
        {SDL_SCANCODE_RIGHT, "gameMenu.selectNext1"},
    };
    for (const auto& [code, path] : steps) {
        key(code);
        EXPECT_EQ(focusedPath(), path);
    }
    key(SDL_SCANCODE_LEFT);
    EXPECT_TRUE(key(SDL_SCANCODE_SPACE));
    tick();
    EXPECT_EQ(find("gameMenu").currentFrame(), 4);
}

TEST_F(KeyboardFocusTest, AHeldPressKeyClicksOnce) {
    showMainMenu();
    key(SDL_SCANCODE_TAB);
    EXPECT_TRUE(down(SDL_SCANCODE_RETURN));
    EXPECT_TRUE(down(SDL_SCANCODE_RETURN, KMOD_NONE, 1));
    EXPECT_TRUE(down(SDL_SCANCODE_RETURN, KMOD_NONE, 1));
    EXPECT_TRUE(up(SDL_SCANCODE_RETURN));
    tick();
    // One click on "Continue": the root went to the level; a second would have found no menu.
    EXPECT_EQ(stage().root()->currentLabel(), "Level_25");
}

TEST_F(KeyboardFocusTest, LeavesTheKeysToTheControlsWhileALevelIsPlayed) {
    showMainMenu();
    enterLevel("Level_3");
    tick(4);
    ASSERT_TRUE(find("gameButtons.runLeftbtn").visible() ||
                find("gameButtons.jumpFullControl").visible());
    EXPECT_FALSE(m_focus.menuScreen());
    for (auto code : {SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN, SDL_SCANCODE_LEFT,
                      SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_TAB, SDL_SCANCODE_P}) {
        EXPECT_FALSE(key(code)) << SDL_GetScancodeName(code);
    }
    // The controller runs, jumps and pauses there instead.
    for (auto button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                        SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_UP,
                        SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_START}) {
        EXPECT_FALSE(pad(button)) << SDL_GameControllerGetStringForButton(button);
    }
    push(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    push(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(m_focus.focused(), std::nullopt);
}

TEST_F(KeyboardFocusTest, OnThePauseScreenTheArrowsWorkAndPResumes) {
    showMainMenu();
    field("ControllerSwitch").setText("1");
    enterLevel("Level_3");
    tick(4);
    stage().input(find("GameResults.pauseButton.SelectBtn"), runtime::InputEvent::Click);
    // Before the pause screen arms its buttons P does nothing.
    EXPECT_FALSE(key(SDL_SCANCODE_P));
    tick(4);
    EXPECT_TRUE(m_focus.menuScreen());
    EXPECT_TRUE(key(SDL_SCANCODE_DOWN));
    EXPECT_EQ(focusedPath(), "GameResults.gamePause.SelectBtn1");
    EXPECT_TRUE(key(SDL_SCANCODE_DOWN));
    EXPECT_EQ(focusedPath(), "GameResults.gamePause.SelectBtn2");
    EXPECT_TRUE(key(SDL_SCANCODE_P));
    tick();
    EXPECT_EQ(find("GameResults").currentFrame(), 2);
    EXPECT_FALSE(find("GameResults.gamePause"));
    EXPECT_TRUE(find("playGame.player1").visible());
}

TEST_F(KeyboardFocusTest, TheQuitDialogKeepsTheFocusInside) {
    showMainMenu();
    pauseALevel();
    const int level = stage().root()->currentFrame();
    ASSERT_EQ(armedPaths(), kPauseScreenButtons);
    key(SDL_SCANCODE_TAB);
    while (focusedPath() != kQuitDialogOpener) {
        ASSERT_TRUE(key(SDL_SCANCODE_TAB));
    }
    EXPECT_TRUE(key(SDL_SCANCODE_RETURN));
    tick(4);
    ASSERT_EQ(find(kQuitDialog).currentFrame(), 6);

    // The dialog is the topmost screen: Tab goes round its buttons and never reaches Retry on
    // the pause screen behind it.
    EXPECT_EQ(armedPaths(), kQuitDialogButtons);
    EXPECT_EQ(focusedPath(), kQuitDialogButtons.front());
    Paths visited;
    for (std::size_t i = 0; i < kQuitDialogButtons.size(); ++i) {
        key(SDL_SCANCODE_TAB);
        visited.push_back(focusedPath());
    }
    EXPECT_EQ(visited, (Paths{kQuitDialogButtons[1], kQuitDialogButtons[2], kQuitDialogButtons[3],
                              kQuitDialogButtons[0]}));
    key(SDL_SCANCODE_UP);
    EXPECT_EQ(focusedPath(), kQuitDialogButtons.front()) << "nothing above it in the dialog";

    // Cancel closes the dialog, and the pause screen has the focus again.
    key(SDL_SCANCODE_TAB, KMOD_LSHIFT);
    EXPECT_EQ(focusedPath(), kQuitDialogButtons.back());
    EXPECT_TRUE(key(SDL_SCANCODE_RETURN));
    tick(2);
    EXPECT_EQ(find(kQuitDialog).currentFrame(), 5);
    EXPECT_EQ(armedPaths(), kPauseScreenButtons);
    EXPECT_EQ(focusedPath(), kResume);
    EXPECT_EQ(stage().root()->currentFrame(), level);
    EXPECT_EQ(find("GameResults").currentFrame(), 20);
    EXPECT_FALSE(m_platform.application().exitRequested());
}

TEST_F(KeyboardFocusTest, TheFocusFrameHidesWhileALevelIsPlayedUntilAKeyMovesItAgain) {
    showMainMenu();
    key(SDL_SCANCODE_DOWN);
    ASSERT_EQ(focusedPath(), "gameMenu.playButton.playBtn2");
    field("ControllerSwitch").setText("1");
    enterLevel("Level_3");
    // From the level's first tick, before its controls show, and on.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(m_focus.menuScreen()) << "tick " << i;
        EXPECT_EQ(m_focus.focused(), std::nullopt) << "tick " << i;
        tick();
    }

    // Paused with the mouse, the pause screen shows no frame until a key is used.
    stage().input(find("GameResults.pauseButton.SelectBtn"), runtime::InputEvent::Click);
    tick(4);
    EXPECT_EQ(m_focus.focused(), std::nullopt);
    EXPECT_TRUE(key(SDL_SCANCODE_DOWN));
    EXPECT_EQ(focusedPath(), kResume);
}

TEST_F(KeyboardFocusTest, AControllerMovesTheFocusPressesAndResumes) {
    showMainMenu();
    EXPECT_TRUE(pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    EXPECT_EQ(focusedPath(), "gameMenu.playButton.playBtn2");
    EXPECT_TRUE(pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    EXPECT_EQ(focusedPath(), "gameMenu.LevelBtn");
    EXPECT_TRUE(pad(SDL_CONTROLLER_BUTTON_DPAD_UP));
    EXPECT_EQ(focusedPath(), "gameMenu.playButton.playBtn2");

    // The stick moves once per push: held, or pushed further, it stays; back at rest, it may
    // move again.
    push(SDL_CONTROLLER_AXIS_LEFTY, 12000);
    EXPECT_EQ(focusedPath(), "gameMenu.playButton.playBtn2") << "not pushed far enough";
    push(SDL_CONTROLLER_AXIS_LEFTY, 25000);
    EXPECT_EQ(focusedPath(), "gameMenu.LevelBtn");
    push(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    push(SDL_CONTROLLER_AXIS_LEFTY, 15000);
    EXPECT_EQ(focusedPath(), "gameMenu.LevelBtn");
    push(SDL_CONTROLLER_AXIS_LEFTY, 0);
    push(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    EXPECT_EQ(focusedPath(), "gameMenu.playButton.playBtn2");
    push(SDL_CONTROLLER_AXIS_LEFTY, 0);
    push(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    EXPECT_EQ(focusedPath(), "gameMenu.LevelBtn");
    push(SDL_CONTROLLER_AXIS_LEFTY, 0);

    // B is the back key and Start the pause key, neither of them the focus's on a menu.
    EXPECT_FALSE(pad(SDL_CONTROLLER_BUTTON_B));
    EXPECT_FALSE(pad(SDL_CONTROLLER_BUTTON_START));
    EXPECT_TRUE(pad(SDL_CONTROLLER_BUTTON_A));
    tick();
    EXPECT_EQ(find("gameMenu").currentFrame(), 9) << "the level select";

    stage().root()->gotoAndStop(5);
    tick(10);
    pauseALevel();
    EXPECT_TRUE(pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    EXPECT_EQ(focusedPath(), kResume);
    EXPECT_TRUE(pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    EXPECT_TRUE(pad(SDL_CONTROLLER_BUTTON_START));
    tick();
    EXPECT_FALSE(find("GameResults.gamePause")) << "Start resumed, not the focused Retry";
    EXPECT_TRUE(find("playGame.player1").visible());
}

TEST_F(KeyboardFocusTest, KeysWithNothingToDoAreLeftAlone) {
    showMainMenu();
    EXPECT_FALSE(key(SDL_SCANCODE_A));
    EXPECT_FALSE(key(SDL_SCANCODE_ESCAPE));
    EXPECT_FALSE(key(SDL_SCANCODE_P));
    EXPECT_FALSE(up(SDL_SCANCODE_RETURN));
    // A screen without armed buttons takes no key.
    stage().root()->findChild("gameMenu")->asClip()->gotoAndStop("LevelSelect1");
    EXPECT_FALSE(key(SDL_SCANCODE_DOWN));
    EXPECT_FALSE(key(SDL_SCANCODE_SPACE));
}

// Without the site, the advert strip under every screen arms its retry buttons.
class KeyboardFocusOfflineTest : public KeyboardFocusTest {
protected:
    KeyboardFocusOfflineTest()
        : KeyboardFocusTest(platform::headless::HeadlessPlatform::Options{}) {}
};

TEST_F(KeyboardFocusOfflineTest, TheAdvertStripJoinsTheMenusButNoScreenOverIt) {
    const Paths strip = {"myAds.checkButtons.checkNetworkAgain.hideButtons",
                         "myAds.checkButtons.checkingInternetBtn2.hideButtons"};
    showMainMenu();
    const Paths menu = armedPaths();
    ASSERT_GE(menu.size(), strip.size());
    EXPECT_EQ(Paths(menu.end() - 2, menu.end()), strip);

    pauseALevel();
    EXPECT_EQ(armedPaths(), kPauseScreenButtons);
    stage().input(find(kQuitDialogOpener), runtime::InputEvent::Click);
    tick(2);
    EXPECT_EQ(armedPaths(), kQuitDialogButtons);
}

}  // namespace
}  // namespace bw::app

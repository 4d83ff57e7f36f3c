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

// The site is reachable, so that the advert strip shows no retry buttons beside the menu's.
class KeyboardFocusTest : public bw::testing::GameFixture {
protected:
    KeyboardFocusTest() : GameFixture(platform::headless::HeadlessPlatform::Options::online()) {}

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

}  // namespace
}  // namespace bw::app

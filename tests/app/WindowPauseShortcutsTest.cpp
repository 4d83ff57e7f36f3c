#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/KeyEvents.h"

#include "app/bouncewick/InputRouter.h"
#include "app/bouncewick/PauseShortcuts.h"
#include "runtime/Clip.h"
#include "support/GameFixture.h"

namespace bw::app {
namespace {

SDL_Event escape() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    return event;
}

SDL_Event focusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

// The game on the desktop's input, where nothing registers the device's handlers (the machine is
// no phone), so the back key always gets its desktop default.
class WindowPauseShortcutsTest : public bw::testing::GameFixture {
protected:
    WindowPauseShortcutsTest() : m_router(stage()) { startUp(); }

    /// Routes the event, then lets the screens it brings come to rest.
    void route(const SDL_Event& event) {
        m_router.handle(event);
        tick(kSettle);
    }

    static constexpr int kSettle = 6;

    [[nodiscard]] int overlayFrame() { return find("GameResults").currentFrame(); }
    [[nodiscard]] int rootFrame() { return stage().root()->currentFrame(); }

    InputRouter m_router;
};

TEST_F(WindowPauseShortcutsTest, APressOnTheBannerPausesALevelAndNothingElse) {
    m_router.pauseForTheBanner();
    tick(kSettle);
    EXPECT_EQ(rootFrame(), 5) << "the menu has no pause button";

    enterLevel("Level_3");
    m_router.pauseForTheBanner();
    tick(kSettle);
    EXPECT_EQ(overlayFrame(), 20) << "the pause screen shows";
    m_router.pauseForTheBanner();
    tick(kSettle);
    EXPECT_EQ(overlayFrame(), 20) << "a second press leaves it paused";
}

TEST_F(WindowPauseShortcutsTest, BackPausesALevelClosesTheQuitDialogAndResumes) {
    struct Case {
        const char* name;
        SDL_Event back;
    };
    enterLevel("Level_3");
    const int level = rootFrame();
    // Each key pauses the level that the one before resumed.
    for (const auto& [name, back] :
         {Case{"Escape", escape()},
          Case{"controller B",
               testing::padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B)}}) {
        SCOPED_TRACE(name);
        route(back);
        EXPECT_EQ(overlayFrame(), 20) << "the pause screen shows";

        stage().input(find("GameResults.gamePause.quitMenu.openTick.selectBtn"),
                      runtime::InputEvent::Click);
        tick(kSettle);
        ASSERT_EQ(find(PauseShortcuts::kQuitDialog).currentFrame(),
                  PauseShortcuts::kQuitDialogOpen);
        route(back);
        EXPECT_NE(find(PauseShortcuts::kQuitDialog).currentFrame(),
                  PauseShortcuts::kQuitDialogOpen);
        EXPECT_EQ(overlayFrame(), 20) << "closing the dialog leaves the pause screen up";

        // With the dialog closed, the back key resumes as the pause screen's Resume does.
        route(back);
        EXPECT_LT(overlayFrame(), 6) << "the level is played again";
        EXPECT_TRUE(find("playGame.player1").visible());
        EXPECT_EQ(rootFrame(), level);
        EXPECT_FALSE(m_platform.application().exitRequested());
    }
}

TEST_F(WindowPauseShortcutsTest, BackOnTheMenuDoesNothing) {
    route(escape());
    tick(5);
    EXPECT_EQ(rootFrame(), 5);
    EXPECT_FALSE(m_platform.application().exitRequested());
}

TEST_F(WindowPauseShortcutsTest, LosingFocusPausesOnlyARunningLevel) {
    route(focusLost());
    EXPECT_EQ(rootFrame(), 5) << "the menu stays";

    enterLevel("Level_3");
    route(focusLost());
    EXPECT_EQ(overlayFrame(), 20);

    // Already paused: no pause button shows, so nothing more happens.
    route(focusLost());
    EXPECT_EQ(overlayFrame(), 20);
}

}  // namespace
}  // namespace bw::app

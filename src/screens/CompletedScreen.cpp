/*
 * Runs a level's end screen: it plays from frame 1 to frame 4, saves there, steps to frame 5 and
 * waits for a button. Each button's action goes through leave() first, which quiets the level, and
 * then moves the root or `playGame` on. The traits decide which buttons and side effects apply.
 */
#include "screens/CompletedScreen.h"

#include "runtime/Stage.h"
#include "screens/ResultSteps.h"
#include "shell/GameState.h"
#include "shell/StageGeometry.h"

namespace bw::screens {

using runtime::InputEvent;

CompletedScreen::CompletedScreen(const runtime::ClipInit& init, const CompletedTraits& traits)
    : Clip(init), m_traits(traits) {
    frame(1, [this] { play(); });
    frame(4, [this] {
        stop();
        root()["ScoreDistance"]["distanceCal"].stop();
        shell::GameState::of(root()).saveStore().gotoAndPlay("reSaveData");
        // The clip was stopped above, so this step is what brings it to frame 5, where the buttons
        // are armed.
        nextFrame();
    });
    frame(5, [this] {
        stop();
        if (m_traits.touchPointMode) {
            stage().setTouchPointMode(true);
        }
        armButtons();
    });
}

void CompletedScreen::armButtons() {
    // Without a next level the handler names are null, so this test also keeps them from being
    // used.
    if (m_traits.nextLevel) {
        const auto next = child("SelectBtn1");
        next.on(InputEvent::Click, *this, m_traits.next.click, [this] { nextLevel(false); });
        next.on(InputEvent::TouchBegin, *this, m_traits.next.touchBegin,
                [this] { nextLevel(true); });
    }
    const auto again = child("SelectBtn2");
    again.on(InputEvent::Click, *this, m_traits.retry.click, [this] { retry(); });
    again.on(InputEvent::TouchBegin, *this, m_traits.retry.touchBegin, [this] { retry(); });
    const auto menu = child("SelectBtn3");
    menu.on(InputEvent::Click, *this, m_traits.menu.click, [this] { exit(); });
    menu.on(InputEvent::TouchBegin, *this, m_traits.menu.touchBegin, [this] { exit(); });
}

void CompletedScreen::nextLevel(bool restartControls) {
    leave(shell::geometry::kWallInPlay);
    if (restartControls) {
        // Restarted before restoreControls(), so that the restoring acts on controls already sent
        // back to their start.
        root()["gameButtons"].restart();
    }
    restoreControls(root());
    root().nextFrame();
}

void CompletedScreen::retry() {
    leave(shell::geometry::kWallInPlay);
    restoreControls(root());
    root()["playGame"].gotoAndStop("reTry");
}

// Unlike a retry, leaving saves once more, passes leave() a different wall position and does not
// restore the controls.
void CompletedScreen::exit() {
    leave(shell::geometry::kWallLeaving);
    shell::GameState::of(root()).saveStore().gotoAndPlay("reSaveData");
    root()["playGame"].gotoAndStop("exitPlayGame");
}

void CompletedScreen::leave(double wallY) {
    if (m_traits.wakesEndgame) {
        root()["endgame2"].restart();
    }
    shell::GameState::of(root()).stopAll().setNumber(1);
    root()["wallButtom"].setY(wallY);
    root()["playGame"]["player1"]["falling"].stop();
}

}  // namespace bw::screens

/*
 * Shows the score of a lost run and offers a retry or the way to the menu. Frame 4 works the score
 * out once and steps on to frame 5, where the buttons are armed. Both handlers raise the halt flag
 * and stop the fall before they move `playGame`.
 */
#include "screens/LevelFailed.h"

#include "runtime/Stage.h"
#include "screens/ResultSteps.h"
#include "shell/GameState.h"
#include "shell/StageGeometry.h"

namespace bw::screens {

using runtime::InputEvent;

LevelFailed::LevelFailed(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(4, [this] {
        stop();
        // The meter is stopped before resultScore() is called, so the height no longer runs on
        // while the score is worked out.
        root()["ScoreDistance"]["distanceCal"].stop();
        child("textScore").setNumber(resultScore(root()));
        nextFrame();
    });
    frame(5, [this] {
        stop();
        stage().setTouchPointMode(true);
        armButtons();
    });
}

void LevelFailed::armButtons() {
    const auto again = child("SelectBtn2");
    again.on(InputEvent::Click, *this, "LevelCom_Btn7", [this] { retry(); });
    again.on(InputEvent::TouchBegin, *this, "LevelCom_Btn8", [this] { retry(); });
    const auto menu = child("SelectBtn3");
    menu.on(InputEvent::Click, *this, "LevelCom_Btn9", [this] { exit(); });
    menu.on(InputEvent::TouchBegin, *this, "LevelCom_Btn10", [this] { exit(); });
}

void LevelFailed::retry() {
    shell::GameState::of(root()).stopAll().setNumber(1);
    // GamePause::retry() uses the same `kWallInPlay`, so a retry starts with the wall in the same
    // place from either screen.
    root()["wallButtom"].setY(shell::geometry::kWallInPlay);
    root()["playGame"]["player1"]["falling"].stop();
    restoreControls(root());
    root()["playGame"].gotoAndStop("reTry");
}

void LevelFailed::exit() {
    shell::GameState::of(root()).stopAll().setNumber(1);
    root()["playGame"]["player1"]["falling"].stop();
    shell::GameState::of(root()).saveStore().gotoAndPlay("reSaveData");
    root()["playGame"].gotoAndStop("exitPlayGame");
}

}  // namespace bw::screens

/*
 * Runs the pause screen's timeline and turns its three buttons into commands to clips elsewhere on
 * the root. Frame 1 plays on to frame 5, where the buttons are armed; from there a handler ends
 * the pause. Resuming brings back, clip by clip, what was hidden or stopped on the way in. Retry
 * and exit instead raise the halt flag, stop the fall and hand over to a labelled frame of
 * `playGame`.
 */
#include "screens/GamePause.h"

#include "platform/Platform.h"
#include "runtime/Stage.h"
#include "screens/ResultSteps.h"
#include "shell/GameState.h"
#include "shell/StageGeometry.h"

namespace bw::screens {

using runtime::InputEvent;

GamePause::GamePause(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(5, [this] {
        stop();
        root()["ScoreDistance"]["distanceCal"].stop();
        stage().setTouchPointMode(true);
        armButtons();
    });
}

void GamePause::armButtons() {
    const auto resumeButton = child("SelectBtn1");
    resumeButton.on(InputEvent::Click, *this, "LevelCom_Btn11", [this] { resume(); });
    resumeButton.on(InputEvent::TouchBegin, *this, "LevelCom_Btn12", [this] { resume(); });
    const auto again = child("SelectBtn2");
    again.on(InputEvent::Click, *this, "LevelCom_Btn13", [this] { retry(false); });
    again.on(InputEvent::TouchBegin, *this, "LevelCom_Btn14", [this] { retry(true); });
    const auto menu = child("SelectBtn3");
    menu.on(InputEvent::Click, *this, "LevelCom_Btn15", [this] { exit(); });
    menu.on(InputEvent::TouchBegin, *this, "LevelCom_Btn16", [this] { exit(); });
}

void GamePause::resume() {
    platform().sound.stopAll();
    shell::GameState::of(root()).music().gotoAndPlay("msxPlayMusic");
    root()["wallButtom"].setY(shell::geometry::kWallInPlay);
    const auto player = root()["playGame"]["player1"];
    // Pause::pause() and GameResults::backKeyPause() hide the character and these three controls
    // and stop `falling`. A clip added to either must be brought back here too, or it stays hidden
    // after a resume.
    player.setVisible(true);
    const auto controls = root()["gameButtons"];
    controls["runLeftbtn"].setVisible(true);
    controls["jumpBtnControl"].setVisible(true);
    controls["runRightbtn"].setVisible(true);
    player["falling"].restart();
    // The controls set themselves up afresh for the mode, and the overlay's return to idle lets
    // the height meter run again.
    controls.restart();
    parentRef().restart();
}

void GamePause::retry(bool save) {
    shell::GameState::of(root()).stopAll().setNumber(1);
    root()["wallButtom"].setY(shell::geometry::kWallInPlay);
    const auto player = root()["playGame"]["player1"];
    player.setVisible(true);
    player["falling"].stop();
    if (save) {
        shell::GameState::of(root()).saveStore().gotoAndPlay("reSaveData");
    }
    restoreControls(root());
    // The jump comes last, after the steps that reach `player1` through `playGame`; moving that
    // clip earlier could change what they find there.
    root()["playGame"].gotoAndStop("reTry");
}

void GamePause::exit() {
    // Unlike retry(), this path leaves the wall, the character's visibility and the controls as
    // the pause left them.
    shell::GameState::of(root()).stopAll().setNumber(1);
    root()["playGame"]["player1"]["falling"].stop();
    shell::GameState::of(root()).saveStore().gotoAndPlay("reSaveData");
    root()["playGame"].gotoAndStop("exitPlayGame");
}

}  // namespace bw::screens

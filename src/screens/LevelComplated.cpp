/*
 * Runs the completed screen from its arrival to the player's choice. Frame 4 stops the height
 * meter, requests a save and steps on; frame 5 arms three buttons. Every choice passes through
 * leave(), which halts the level, before a timeline is moved.
 */
#include "screens/LevelComplated.h"

#include "runtime/Stage.h"
#include "screens/ResultSteps.h"

namespace bw::screens {

using runtime::InputEvent;

LevelComplated::LevelComplated(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    // Playback stops here, so the closing nextFrame() is needed to reach frame 5 and its buttons.
    // The save is requested before the player can choose anything.
    frame(4, [this] {
        stop();
        root()["ScoreDistance"]["distanceCal"].stop();
        root()["PlayerInfoHolder"]["mySavedData"].gotoAndPlay("reSaveData");
        nextFrame();
    });
    frame(5, [this] {
        stop();
        stage().setTouchPointMode(true);
        armButtons();
    });
}

void LevelComplated::armButtons() {
    const auto next = child("SelectBtn1");
    // Click and touch differ only in the flag: true makes nextLevel() restart the controls first.
    next.on(InputEvent::Click, *this, "LevelCom_Btn1", [this] { nextLevel(false); });
    next.on(InputEvent::TouchBegin, *this, "LevelCom_Btn2", [this] { nextLevel(true); });
    const auto again = child("SelectBtn2");
    again.on(InputEvent::Click, *this, "LevelCom_Btn3", [this] { retry(); });
    again.on(InputEvent::TouchBegin, *this, "LevelCom_Btn4", [this] { retry(); });
    const auto menu = child("SelectBtn3");
    menu.on(InputEvent::Click, *this, "LevelCom_Btn5", [this] { exit(); });
    menu.on(InputEvent::TouchBegin, *this, "LevelCom_Btn6", [this] { exit(); });
}

// The controls are restarted, if asked, before restoreControls() runs, so its changes come after
// the jump to frame 1. The root then moves on by one frame.
void LevelComplated::nextLevel(bool restartControls) {
    leave(kWallInPlay);
    if (restartControls) {
        root()["gameButtons"].gotoAndPlay(1);
    }
    restoreControls(root());
    root().nextFrame();
}

// Stays on the same root frame and sends only `playGame` to "reTry"; the progress was already
// handed to the save on frame 4.
void LevelComplated::retry() {
    leave(kWallInPlay);
    restoreControls(root());
    root()["playGame"].gotoAndStop("reTry");
}

// Places the wall for leaving, not for play, and requests a second save before `playGame` is sent
// away.
void LevelComplated::exit() {
    leave(kWallLeaving);
    root()["PlayerInfoHolder"]["mySavedData"].gotoAndPlay("reSaveData");
    root()["playGame"].gotoAndStop("exitPlayGame");
}

// Call this before any jump of `playGame` or the root, so the halt flag is up and the fall stopped
// by then.
void LevelComplated::leave(double wallY) {
    root()["endgame2"].gotoAndPlay(1);
    root()["PlayerInfoHolder"]["stopAll1"].setNumber(1);
    root()["wallButtom"].setY(wallY);
    root()["playGame"]["player1"]["falling"].stop();
}

}  // namespace bw::screens

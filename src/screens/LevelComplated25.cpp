/*
 * Runs the completed screen that ends a world, where the player can only retry or go to the menu.
 * Frame 4 requests the save and steps to frame 5, which arms the two buttons. Both handlers raise
 * the halt flag, place the bottom wall and stop the fall before they send `playGame` to a label.
 */
#include "screens/LevelComplated25.h"

#include "screens/ResultSteps.h"

namespace bw::screens {

using runtime::InputEvent;

LevelComplated25::LevelComplated25(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    // The clip is stopped here, so nextFrame() has to carry it to frame 5.
    frame(4, [this] {
        stop();
        root()["ScoreDistance"]["distanceCal"].stop();
        root()["PlayerInfoHolder"]["mySavedData"].gotoAndPlay("reSaveData");
        nextFrame();
    });
    frame(5, [this] {
        stop();
        armButtons();
    });
}

void LevelComplated25::armButtons() {
    const auto again = child("SelectBtn2");
    again.on(InputEvent::Click, *this, "LevelCom_1Btn3", [this] { retry(); });
    again.on(InputEvent::TouchBegin, *this, "LevelCom_1Btn4", [this] { retry(); });
    const auto menu = child("SelectBtn3");
    menu.on(InputEvent::Click, *this, "LevelCom_1Btn5", [this] { exit(); });
    menu.on(InputEvent::TouchBegin, *this, "LevelCom_1Btn6", [this] { exit(); });
}

// Puts the wall back in its position for play and restores the controls before the level restarts;
// the save was requested on frame 4.
void LevelComplated25::retry() {
    root()["PlayerInfoHolder"]["stopAll1"].setNumber(1);
    root()["wallButtom"].setY(kWallInPlay);
    root()["playGame"]["player1"]["falling"].stop();
    restoreControls(root());
    root()["playGame"].gotoAndStop("reTry");
}

// Differs from retry() in the wall position and in saving once more; the controls are not
// restored.
void LevelComplated25::exit() {
    root()["PlayerInfoHolder"]["stopAll1"].setNumber(1);
    root()["wallButtom"].setY(kWallLeaving);
    root()["playGame"]["player1"]["falling"].stop();
    root()["PlayerInfoHolder"]["mySavedData"].gotoAndPlay("reSaveData");
    root()["playGame"].gotoAndStop("exitPlayGame");
}

}  // namespace bw::screens

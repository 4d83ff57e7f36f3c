/*
 * Quiets the level's moving parts on a click and then hands over to the parent's "GamePause"
 * label. That segment of GameResults stops the sounds and halts the auto-scroll, so neither is
 * done here.
 */
#include "screens/Pause.h"

#include "play/MoveDriver.h"

namespace bw::screens {

Pause::Pause(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        child("SelectBtn").on(runtime::InputEvent::Click, *this, "myPauseButton", [this] {
            pause();
        });
    });
}

void Pause::pause() {
    const auto controls = root()["gameButtons"];
    controls["runLeftbtn"].setVisible(false);
    controls["jumpBtnControl"].setVisible(false);
    controls["runRightbtn"].setVisible(false);
    const auto player = root()["playGame"]["player1"];
    player.setVisible(false);
    // Hiding the buttons does not end a run already under way, so the drivers are sent to rest as
    // well.
    controls["movingLeft"].gotoAndStop(play::MoveDriver::kStopFrame);
    controls["movingRight"].gotoAndStop(play::MoveDriver::kStopFrame);
    player["falling"].stop();
    parentRef().gotoAndPlay("GamePause");
}

}  // namespace bw::screens

/*
 * Freezes play by changing clips looked up by name from the root, then hands over to the parent
 * timeline. It keeps no state, and nothing here undoes the changes.
 */
#include "screens/Pause.h"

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
    // Both directions are parked, whichever one was running.
    controls["movingLeft"].gotoAndStop(5);
    controls["movingRight"].gotoAndStop(5);
    player["falling"].stop();
    parentRef().gotoAndPlay("GamePause");
}

}  // namespace bw::screens

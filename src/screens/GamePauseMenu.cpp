/*
 * Moves the quit dialog between two resting frames and ends the application from the open one.
 * Frame 1 plays on to the closed frame, and the handlers armed on the open frame either quit or go
 * back.
 */
#include "screens/GamePauseMenu.h"

#include "platform/Platform.h"
#include "runtime/Stage.h"

namespace bw::screens {

using runtime::InputEvent;

GamePauseMenu::GamePauseMenu(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(kClosedFrame, [this] { stop(); });
    frame(kOpenFrame, [this] {
        stop();
        stage().setTouchPointMode(true);
        armButtons();
    });
}

void GamePauseMenu::armButtons() {
    const auto quitButton = child("SelectBtn1");
    quitButton.on(InputEvent::Click, *this, "MenuCom_Btn11", [this] { quit(); });
    quitButton.on(InputEvent::TouchBegin, *this, "MenuCom_Btn12", [this] { quit(); });
    const auto quitButton2 = child("SelectBtn2");
    quitButton2.on(InputEvent::Click, *this, "MenuCom_Btn13", [this] { quit(); });
    quitButton2.on(InputEvent::TouchBegin, *this, "MenuCom_Btn14", [this] { quit(); });
    const auto close = child("SelectBtn3");
    // Frame 5 is `kClosedFrame`, whose script only stops, so the dialog rests there until it is
    // sent to `kOpenFrame` again.
    close.on(InputEvent::Click, *this, "MenuCom_Btn15", [this] { gotoAndStop(5); });
    close.on(InputEvent::TouchBegin, *this, "MenuCom_Btn16", [this] { gotoAndStop(5); });
}

void GamePauseMenu::quit() {
    // The sounds go first, so that nothing is left playing while the application shuts down.
    platform().sound.stopAll();
    platform().application.exit();
}

}  // namespace bw::screens

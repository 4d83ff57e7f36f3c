/*
 * Silences the game and keeps the screen awake on activate and deactivate, and hands the back key
 * to the shared pause step. Unlike the level screen's set, wake() does not pause the overlay.
 */
#include "device/MainDeviceHandlers.h"

#include "device/DeviceSteps.h"
#include "platform/Platform.h"
#include "runtime/Stage.h"

namespace bw::device {

MainDeviceHandlers::MainDeviceHandlers(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { setVisible(false); });
    frame(5, [this] {
        // The clip comes to rest before it registers, so that playing on cannot bring it round to
        // this frame to register again.
        stop();
        if (registersDeviceHandlers(platform().application)) {
            registerHandlers();
        }
    });
}

void MainDeviceHandlers::registerHandlers() {
    stage().activateHandlers().add(anchor(), "onActivate", [this] { wake(); });
    stage().deactivateHandlers().add(anchor(), "onDeactivate", [this] { wake(); });
    stage().keyDownHandlers().add(anchor(), "onKeyDown", [this](runtime::KeyEvent& event) {
        pauseOnBackKey(event, platform().sound, root());
    });
}

void MainDeviceHandlers::wake() {
    platform().sound.stopAll();
    platform().application.setKeepAwake(true);
}

}  // namespace bw::device

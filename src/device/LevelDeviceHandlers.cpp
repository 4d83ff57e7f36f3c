/*
 * Pauses the level on activate, deactivate and the back key, using the steps shared with the main
 * handler set. Frame 1 asks the platform first; where the answer is no, the clip does nothing.
 */
#include "device/LevelDeviceHandlers.h"

#include "device/DeviceSteps.h"
#include "platform/Platform.h"
#include "runtime/Stage.h"

namespace bw::device {

LevelDeviceHandlers::LevelDeviceHandlers(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        if (registersDeviceHandlers(platform().application)) {
            registerHandlers();
        }
    });
}

void LevelDeviceHandlers::registerHandlers() {
    // The anchor ends the registration with the clip, which the captured `this` relies on.
    stage().activateHandlers().add(anchor(), "onActivate", [this] { pauseAndWake(); });
    stage().deactivateHandlers().add(anchor(), "onDeactivate", [this] { pauseAndWake(); });
    // The back key bypasses pauseAndWake(), so it leaves the keep-awake setting as it is.
    stage().keyDownHandlers().add(anchor(), "onKeyDown", [this](runtime::KeyEvent& event) {
        pauseOnBackKey(event, platform().sound, root());
    });
}

void LevelDeviceHandlers::pauseAndWake() {
    platform().sound.stopAll();
    pauseForDevice(root());
    platform().application.setKeepAwake(true);
}

}  // namespace bw::device

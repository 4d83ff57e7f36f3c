/*
 * Turns activation, deactivation and the back key into a pause of the level. The two activation
 * events share one routine, while the back key takes the common device step, which does not touch
 * the keep-awake setting.
 */
#include "device/Quite3.h"

#include "device/DeviceSteps.h"
#include "platform/Platform.h"
#include "runtime/Stage.h"

namespace bw::device {

Quite3::Quite3(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        if (registersDeviceHandlers(platform().application)) {
            registerHandlers();
        }
    });
}

void Quite3::registerHandlers() {
    stage().activateHandlers().add(anchor(), "onActivate", [this] { pauseAndWake(); });
    stage().deactivateHandlers().add(anchor(), "onDeactivate", [this] { pauseAndWake(); });
    stage().keyDownHandlers().add(anchor(), "onKeyDown", [this](runtime::KeyEvent& event) {
        pauseOnBackKey(event, platform().sound, root());
    });
}

void Quite3::pauseAndWake() {
    // Sound stops and the screen is kept awake even when pauseForDevice() leaves a result screen
    // as it is.
    platform().sound.stopAll();
    pauseForDevice(root());
    platform().application.setKeepAwake(true);
}

}  // namespace bw::device

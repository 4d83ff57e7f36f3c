/*
 * Frame 1 arms the quit click and, where the platform qualifies, three device handlers, of which
 * deactivate and the back key share stopSoundsAwake(). The click does not depend on those
 * handlers.
 */
#include "device/QuitButton.h"

#include "device/DeviceSteps.h"

#include "platform/Platform.h"
#include "runtime/Stage.h"

namespace bw::device {

QuitButton::QuitButton(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        stop();
        if (registersDeviceHandlers(platform().application)) {
            registerDeviceHandlers();
        }
        child("selectBtn").on(runtime::InputEvent::Click, *this, "myQuitButton", [this] {
            platform().sound.stopAll();
            platform().application.exit();
        });
    });
}

void QuitButton::registerDeviceHandlers() {
    auto& stage = this->stage();
    // Activate only renews the keep-awake setting; unlike the other two handler sets, it leaves
    // sounds alone.
    stage.activateHandlers().add(anchor(), "onActivate",
                                 [this] { platform().application.setKeepAwake(true); });
    stage.deactivateHandlers().add(anchor(), "onDeactivate", [this] { stopSoundsAwake(); });
    stage.keyDownHandlers().add(anchor(), "onKeyDown", [this](runtime::KeyEvent& event) {
        // The event itself is left untouched, so the system's own back action still follows;
        // pauseOnBackKey() would prevent that action and pause the overlay instead.
        if (event.key == runtime::Key::Back) {
            stopSoundsAwake();
        }
    });
}

void QuitButton::stopSoundsAwake() {
    platform().sound.stopAll();
    platform().application.setKeepAwake(true);
}

}  // namespace bw::device

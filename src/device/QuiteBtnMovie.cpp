/*
 * Arms the quit button when frame 1 runs, with the device handlers added first where the
 * architecture calls for them. Deactivation and the back key share one routine, and activation
 * takes the lighter path that leaves sound alone.
 */
#include "device/QuiteBtnMovie.h"

#include "device/DeviceSteps.h"

#include "platform/Platform.h"
#include "runtime/Stage.h"

namespace bw::device {

QuiteBtnMovie::QuiteBtnMovie(const runtime::ClipInit& init) : Clip(init) {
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

void QuiteBtnMovie::registerDeviceHandlers() {
    auto& stage = this->stage();
    stage.activateHandlers().add(anchor(), "onActivate",
                                 [this] { platform().application.setKeepAwake(true); });
    stage.deactivateHandlers().add(anchor(), "onDeactivate", [this] { stopSoundsAwake(); });
    // Going through pauseOnBackKey() here would cancel the key's default action and send the
    // results overlay to its pause.
    stage.keyDownHandlers().add(anchor(), "onKeyDown", [this](runtime::KeyEvent& event) {
        if (event.key == runtime::Key::Back) {
            stopSoundsAwake();
        }
    });
}

void QuiteBtnMovie::stopSoundsAwake() {
    platform().sound.stopAll();
    platform().application.setKeepAwake(true);
}

}  // namespace bw::device

/*
 * Holds the steps the device clips share, so that they agree on when to register handlers and how
 * to pause. A back key passes the key filter first, then sound stops, the default action is
 * cancelled and the overlay pauses.
 */
#include "device/DeviceSteps.h"

#include "screens/GameResults.h"

namespace bw::device {

bool registersDeviceHandlers(const platform::Application& application) {
    return application.architecture() == "ARM";
}

void pauseForDevice(const runtime::Ref& root) {
    const auto overlay = root["GameResults"];
    if (screens::GameResults::showsResult(overlay)) {
        return;
    }
    overlay.gotoAndStop("Game2Pause");
}

void pauseOnBackKey(runtime::KeyEvent& event, platform::SoundPlayer& sound,
                    const runtime::Ref& root) {
    if (event.key != runtime::Key::Back) {
        return;
    }
    sound.stopAll();
    event.preventDefault();
    pauseForDevice(root);
}

}  // namespace bw::device

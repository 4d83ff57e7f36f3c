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

}  // namespace bw::device

/*
 * Binds four symbol names to clip classes, so that a clip of such a symbol gets the frame actions
 * its class sets in its constructor.
 */
#include "device/DeviceSymbols.h"

#include "device/LevelDeviceHandlers.h"
#include "device/LevelEndMarker.h"
#include "device/MainDeviceHandlers.h"
#include "device/QuitButton.h"

namespace bw::device {

void registerDeviceSymbols(runtime::SymbolRegistry& registry) {
    registry.add<MainDeviceHandlers>("QuiteGame1");
    registry.add<LevelEndMarker>("QuiteGame2");
    registry.add<LevelDeviceHandlers>("Quite3");
    registry.add<QuitButton>("QuiteBtnMovie");
}

}  // namespace bw::device

/*
 * Ties four symbol names to their clip classes, so that the registry can create the matching class
 * for a symbol.
 */
#include "device/DeviceSymbols.h"

#include "device/Quite3.h"
#include "device/QuiteBtnMovie.h"
#include "device/QuiteGame1.h"
#include "device/QuiteGame2.h"

namespace bw::device {

void registerDeviceSymbols(runtime::SymbolRegistry& registry) {
    registry.add<QuiteGame1>("QuiteGame1");
    registry.add<QuiteGame2>("QuiteGame2");
    registry.add<Quite3>("Quite3");
    registry.add<QuiteBtnMovie>("QuiteBtnMovie");
}

}  // namespace bw::device

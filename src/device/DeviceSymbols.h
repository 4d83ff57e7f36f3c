#pragma once

#include "runtime/SymbolRegistry.h"

namespace bw::device {

/// The quit clips `QuiteGame1` and `QuiteGame2` and the level screen's handler set `Quite3`.
void registerDeviceSymbols(runtime::SymbolRegistry& registry);

}  // namespace bw::device

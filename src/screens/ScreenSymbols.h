#pragma once

#include "runtime/SymbolRegistry.h"

namespace bw::screens {

/// The results and pause overlay, its screens, the star rating and the count-up.
void registerResultSymbols(runtime::SymbolRegistry& registry);

/// The main menu with its pages, the play button, the switches, the share and quit buttons, and
/// the tick boxes of the quit dialog.
void registerMenuSymbols(runtime::SymbolRegistry& registry);

}  // namespace bw::screens

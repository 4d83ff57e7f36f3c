#pragma once

#include "runtime/SymbolRegistry.h"

namespace bw::play {

/// The character, its animation controller and its animations.
void registerCharacterSymbols(runtime::SymbolRegistry& registry);

/// The on-screen controls, the move drivers and the tilt steering.
void registerControlSymbols(runtime::SymbolRegistry& registry);

/// The scroll driver, the scroll zones and the two counters.
void registerScrollSymbols(runtime::SymbolRegistry& registry);

}  // namespace bw::play

#pragma once

#include "runtime/SymbolRegistry.h"

namespace bw::objects {

/// Platforms, bounce pads and the bubbles.
void registerPlatformSymbols(runtime::SymbolRegistry& registry);

/// The pushers, the pusher selector and its chooser.
void registerPusherSymbols(runtime::SymbolRegistry& registry);

}  // namespace bw::objects

#pragma once

#include "runtime/SymbolRegistry.h"

namespace bw::persist {

/// The save store.
void registerPersistSymbols(runtime::SymbolRegistry& registry);

}  // namespace bw::persist

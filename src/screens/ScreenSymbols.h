#pragma once

#include "runtime/SymbolRegistry.h"

namespace bw::screens {

/// The results and pause overlay, its screens, the star rating and the count-up.
void registerResultSymbols(runtime::SymbolRegistry& registry);

}  // namespace bw::screens

#include "screens/ScreenSymbols.h"

namespace bw::screens {

void registerResultSymbols(runtime::SymbolRegistry& /*registry*/) {}

}  // namespace bw::screens

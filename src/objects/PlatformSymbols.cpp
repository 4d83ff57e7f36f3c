#include "objects/ObjectSymbols.h"

namespace bw::objects {

void registerPlatformSymbols(runtime::SymbolRegistry& /*registry*/) {}

}  // namespace bw::objects

#include "objects/ObjectSymbols.h"

namespace bw::objects {

void registerPusherSymbols(runtime::SymbolRegistry& /*registry*/) {}

}  // namespace bw::objects

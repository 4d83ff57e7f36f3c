#include "play/PlaySymbols.h"

namespace bw::play {

void registerScrollSymbols(runtime::SymbolRegistry& /*registry*/) {}

}  // namespace bw::play

#include "play/PlaySymbols.h"

namespace bw::play {

void registerControlSymbols(runtime::SymbolRegistry& /*registry*/) {}

}  // namespace bw::play

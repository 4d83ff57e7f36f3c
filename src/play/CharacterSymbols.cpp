#include "play/PlaySymbols.h"

namespace bw::play {

void registerCharacterSymbols(runtime::SymbolRegistry& /*registry*/) {}

}  // namespace bw::play

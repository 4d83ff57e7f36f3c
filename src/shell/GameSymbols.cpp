#include "shell/GameSymbols.h"

namespace bw::shell {

std::filesystem::path defaultAssetsFolder() {
    return BW_ASSETS_DIR;
}

void registerGameSymbols(runtime::SymbolRegistry& /*registry*/) {}

}  // namespace bw::shell

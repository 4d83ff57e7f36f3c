#pragma once

#include <filesystem>
#include <string>

#include "runtime/SymbolRegistry.h"

namespace bw::shell {

/// The symbol of the root clip, the whole stage of the game.
inline constexpr const char* kRootSymbol = "Root";

/// The folder of the game's layouts that the programs read when given no other.
std::filesystem::path defaultAssetsFolder();

/// Makes every game class known under its symbol name.
void registerGameSymbols(runtime::SymbolRegistry& registry);

}  // namespace bw::shell

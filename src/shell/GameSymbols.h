#pragma once

#include <filesystem>
#include <string>

#include "runtime/SymbolRegistry.h"

namespace bw::shell {

/// The symbol of the root clip, the whole stage of the game.
inline constexpr const char* kRootSymbol = "Root";

/// The folder of the game's layouts that the programs read when given no other.
std::filesystem::path defaultAssetsFolder();

/// The address of the maker's web site that the build was configured with (the CMake cache
/// variable BW_SITE_URL): the game probes it and shows two of its pages in the advert banners.
std::string defaultSite();

/// Makes every game class known under its symbol name; the advert clips use `site` as the
/// address of the maker's web site.
void registerGameSymbols(runtime::SymbolRegistry& registry,
                         const std::string& site = defaultSite());

}  // namespace bw::shell

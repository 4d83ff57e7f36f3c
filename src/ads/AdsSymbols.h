#pragma once

#include <string>

#include "runtime/SymbolRegistry.h"

namespace bw::ads {

/// The advert strip `AllAdvertsEasy`, its notice and retry buttons, and the two advert banners;
/// `site` is the address of the maker's web site, which the probes ask for and whose pages the
/// banners show.
void registerAdvertSymbols(runtime::SymbolRegistry& registry, const std::string& site);

}  // namespace bw::ads

#pragma once

#include "runtime/SymbolRegistry.h"

namespace bw::audio {

/// The sound director `myGameSound` and its two players, the effects and the music.
void registerAudioSymbols(runtime::SymbolRegistry& registry);

}  // namespace bw::audio

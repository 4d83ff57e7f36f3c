/*
 * Adds the three sound clip classes to the registry, each under a symbol name equal to its class
 * name.
 */
#include "audio/AudioSymbols.h"

#include "audio/_1SoundMovie.h"
#include "audio/_2SoundEffects.h"
#include "audio/_4SoundMusic.h"

namespace bw::audio {

void registerAudioSymbols(runtime::SymbolRegistry& registry) {
    registry.add<_1SoundMovie>("_1SoundMovie");
    registry.add<_2SoundEffects>("_2SoundEffects");
    registry.add<_4SoundMusic>("_4SoundMusic");
}

}  // namespace bw::audio

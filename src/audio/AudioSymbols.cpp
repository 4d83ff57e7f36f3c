/*
 * Ties each audio class to the symbol name it is registered under, so the registry can pair them.
 */
#include "audio/AudioSymbols.h"

#include "audio/EffectPlayer.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundDirector.h"

namespace bw::audio {

void registerAudioSymbols(runtime::SymbolRegistry& registry) {
    registry.add<SoundDirector>("_1SoundMovie");
    registry.add<EffectPlayer>("_2SoundEffects");
    registry.add<MusicPlayer>("_4SoundMusic");
}

}  // namespace bw::audio

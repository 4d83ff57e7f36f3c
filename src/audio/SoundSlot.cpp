/*
 * Keeps the newest sound object and its channel alive together, replacing both at every start.
 */
#include "audio/SoundSlot.h"

namespace bw::audio {

void SoundSlot::start(platform::SoundPlayer& player, const std::string& asset, int playCount,
                      double volume) {
    m_sound = player.createSound(asset);
    m_channel = m_sound->play(playCount, volume);
}

}  // namespace bw::audio

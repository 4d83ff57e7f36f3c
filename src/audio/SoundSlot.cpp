/*
 * Replaces the slot's sound and channel at each start, and skips the volume when play() gives no
 * channel.
 */
#include "audio/SoundSlot.h"

namespace bw::audio {

void SoundSlot::start(platform::SoundPlayer& player, const std::string& asset, int playCount,
                      double volume) {
    m_sound = player.createSound(asset);
    m_channel = m_sound->play(playCount);
    if (m_channel) {
        m_channel->setVolume(volume);
    }
}

}  // namespace bw::audio

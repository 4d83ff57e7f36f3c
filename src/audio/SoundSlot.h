#pragma once

#include <memory>
#include <string>

#include "platform/SoundPlayer.h"

namespace bw::audio {

/// One sound slot of a sound clip: the sound object and the channel of its latest start, both
/// replaced at every start. The channel replaced is not stopped; it plays on to its end.
class SoundSlot {
public:
    /// Makes a new sound of `asset` and starts it from its beginning `playCount` times at `volume`
    /// (0 to 1; a volume that is no number is silent), never heard louder.
    void start(platform::SoundPlayer& player, const std::string& asset, int playCount,
               double volume);

private:
    std::unique_ptr<platform::Sound> m_sound;
    std::unique_ptr<platform::SoundChannel> m_channel;
};

}  // namespace bw::audio

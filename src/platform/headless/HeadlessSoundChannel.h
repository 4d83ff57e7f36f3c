#pragma once

#include <memory>
#include <string>

#include "platform/SoundPlayer.h"

namespace bw::platform::headless {

/// A channel that only remembers what it plays and at which volume.
class HeadlessSoundChannel final : public SoundChannel {
public:
    /// What a started channel is playing. The player's start event shares it until the event is
    /// taken, so a volume set before then shows in the event.
    struct State {
        std::string asset;
        int playCount = 1;
        double volume = 1.0;
        /// The volume its first sample was played at.
        double startVolume = 1.0;
    };

    /// A channel showing `state`, which it shares with its start event.
    explicit HeadlessSoundChannel(std::shared_ptr<State> state);

    /// Sets the volume clamped to 0..1; a value that is not a number counts as 0.
    void setVolume(double volume) override;

    /// The volume last set, the start's when none was.
    [[nodiscard]] double volume() const { return m_state->volume; }

private:
    std::shared_ptr<State> m_state;
};

}  // namespace bw::platform::headless

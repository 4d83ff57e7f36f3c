#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/SoundPlayer.h"
#include "platform/headless/HeadlessSoundChannel.h"

namespace bw::platform::headless {

/// A sound player that plays nothing and keeps a log of what it was asked to play.
class HeadlessSoundPlayer final : public SoundPlayer {
public:
    /// The events not yet taken, oldest first: a started channel, or null for a stop of all
    /// channels. Shared with the sounds the player made.
    using Journal = std::vector<std::shared_ptr<const HeadlessSoundChannel::State>>;

    HeadlessSoundPlayer();

    /// Makes a sound whose every play adds a start event to this player's log.
    std::unique_ptr<Sound> createSound(const std::string& asset) override;

    /// Adds a `stopall` event.
    void stopAll() override;

    /// The events since the last take, oldest first, as lines `start ASSET loops=N volume=V` (V in
    /// its shortest decimal form, such as 0.4, 1 or 0) and `stopall`; they are forgotten here.
    /// A start event shows the volume its channel has at the time of the take and, when the
    /// channel started at another, ` started=S` after it.
    std::vector<std::string> takeEvents();

private:
    std::shared_ptr<Journal> m_journal;
};

}  // namespace bw::platform::headless

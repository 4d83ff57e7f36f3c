#pragma once

#include <memory>
#include <string>

#include "platform/SoundPlayer.h"
#include "platform/headless/HeadlessSoundPlayer.h"

namespace bw::platform::headless {

/// A sound of a headless player: playing it only adds a start event to the player's log.
class HeadlessSound final : public Sound {
public:
    /// A sound of `asset` logging its plays to `journal`.
    HeadlessSound(std::string asset, std::shared_ptr<HeadlessSoundPlayer::Journal> journal);

    /// Adds a start event at `volume` and returns the channel that can still change it.
    std::unique_ptr<SoundChannel> play(int playCount, double volume) override;

private:
    std::string m_asset;
    std::shared_ptr<HeadlessSoundPlayer::Journal> m_journal;
};

}  // namespace bw::platform::headless

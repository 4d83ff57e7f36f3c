/*
 * Turns each play into one state object held by both the player's journal and the returned
 * channel, which is how a later volume change reaches the logged event.
 */
#include "platform/headless/HeadlessSound.h"

#include <utility>

namespace bw::platform::headless {

HeadlessSound::HeadlessSound(std::string asset,
                             std::shared_ptr<HeadlessSoundPlayer::Journal> journal)
    : m_asset(std::move(asset)), m_journal(std::move(journal)) {}

std::unique_ptr<SoundChannel> HeadlessSound::play(int playCount, double volume) {
    auto state = std::make_shared<HeadlessSoundChannel::State>(
        HeadlessSoundChannel::State{.asset = m_asset,
                                    .playCount = playCount,
                                    .volume = clampedVolume(volume),
                                    .startVolume = clampedVolume(volume)});
    m_journal->push_back(state);
    return std::make_unique<HeadlessSoundChannel>(std::move(state));
}

}  // namespace bw::platform::headless

#include "platform/headless/HeadlessSoundChannel.h"

#include <algorithm>
#include <utility>

namespace bw::platform::headless {

HeadlessSoundChannel::HeadlessSoundChannel(std::shared_ptr<State> state)
    : m_state(std::move(state)) {}

void HeadlessSoundChannel::setVolume(double volume) {
    // 0.0 goes first so that NaN and -0.0 both come out as 0.0 (std::clamp would keep them).
    m_state->volume = std::min(std::max(0.0, volume), 1.0);
}

}  // namespace bw::platform::headless

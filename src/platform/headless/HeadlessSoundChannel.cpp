/*
 * Writes clamped volumes into the state shared with the start event, without adding an event of
 * its own.
 */
#include "platform/headless/HeadlessSoundChannel.h"

#include <utility>

namespace bw::platform::headless {

HeadlessSoundChannel::HeadlessSoundChannel(std::shared_ptr<State> state)
    : m_state(std::move(state)) {}

void HeadlessSoundChannel::setVolume(double volume) {
    m_state->volume = clampedVolume(volume);
}

}  // namespace bw::platform::headless

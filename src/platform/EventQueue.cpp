/*
 * Collects callbacks in arrival order and runs them in batches.
 */
#include "platform/EventQueue.h"

#include <utility>

namespace bw::platform {

void EventQueue::post(std::function<void()> event) {
    m_events.push_back(std::move(event));
}

std::size_t EventQueue::deliver() {
    std::deque<std::function<void()>> waiting;
    // Taking the batch out leaves `m_events` empty, so a handler can post without disturbing the
    // queue being walked.
    waiting.swap(m_events);
    for (auto& event : waiting) {
        event();
    }
    return waiting.size();
}

}  // namespace bw::platform

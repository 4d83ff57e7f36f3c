#pragma once

#include <deque>
#include <functional>

namespace bw::platform {

/// Events that the machine produced between ticks (input, device events, probe results, web-view
/// location changes), waiting for the stage to deliver them at the start of the next tick.
class EventQueue {
public:
    /// Adds an event; it runs at the next delivery, after every event posted before it.
    void post(std::function<void()> event);

    /// Runs the events that were waiting when the call began, in arrival order. Events posted while
    /// delivering wait for the next delivery. Returns how many ran.
    std::size_t deliver();

    /// Whether no event is waiting.
    [[nodiscard]] bool empty() const { return m_events.empty(); }

private:
    std::deque<std::function<void()>> m_events;
};

}  // namespace bw::platform

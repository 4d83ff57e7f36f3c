/*
 * Turns each probe start into an event on the queue, so the result comes with a delivery instead
 * of from within start(). A run number ties the two together: start and stop both raise it, and an
 * event whose number is no longer current does nothing.
 */
#include "platform/headless/HeadlessProbe.h"

#include <utility>

namespace bw::platform::headless {

HeadlessProbe::HeadlessProbe(std::string url, EventQueue& events,
                             std::shared_ptr<HeadlessNetwork::State> network)
    : m_url(std::move(url)),
      m_events(events),
      m_network(std::move(network)),
      m_state(std::make_shared<State>()) {}

void HeadlessProbe::onStatus(std::function<void()> handler) {
    m_state->handler = std::move(handler);
}

void HeadlessProbe::start() {
    m_network->probes.push_back(m_url);
    // For example, two starts before a delivery post runs 1 and 2; the counter then stands at 2,
    // so the first event returns early and only the second reports.
    const auto run = ++m_state->run;
    const bool found = m_network->siteUp;
    m_events.post([weakState = std::weak_ptr<State>(m_state), run, found] {
        const auto state = weakState.lock();
        if (!state || state->run != run) {
            return;
        }
        state->available = found;
        // A copy, so that the handler may replace itself while it runs.
        const auto handler = state->handler;
        if (handler) {
            handler();
        }
    });
}

void HeadlessProbe::stop() {
    ++m_state->run;
}

}  // namespace bw::platform::headless

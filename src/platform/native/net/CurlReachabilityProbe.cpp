/*
 * Checks whether a URL can be reached and tells a handler through the event queue. A file URL is
 * answered by whether its path exists, others by a transfer that wants no body. Both end in
 * report(), which posts the result tagged with its run number.
 */
#include "platform/native/net/CurlReachabilityProbe.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/native/net/Urls.h"

namespace bw::platform::native {

CurlReachabilityProbe::CurlReachabilityProbe(std::string url, EventQueue& events,
                                             std::shared_ptr<CurlTransfers> transfers,
                                             std::chrono::milliseconds timeout)
    : m_url(std::move(url)),
      m_events(events),
      m_transfers(std::move(transfers)),
      m_timeout(timeout),
      m_state(std::make_shared<State>()) {}

CurlReachabilityProbe::~CurlReachabilityProbe() {
    // The transfer's callback captures this, so it must not outlive the probe.
    m_transfers->cancel(m_request);
}

void CurlReachabilityProbe::onStatus(std::function<void()> handler) {
    m_state->handler = std::move(handler);
}

void CurlReachabilityProbe::start() {
    // Cancels the previous transfer and advances the run, so a result still queued from it is
    // dropped.
    stop();
    const auto run = m_state->run;
    if (urlScheme(m_url) == "file") {
        const auto path = fileUrlPath(m_url);
        std::error_code error;
        // With the error code, a failed lookup counts as not found instead of throwing.
        report(run, path && std::filesystem::exists(*path, error));
        return;
    }
    FetchLimits limits;
    limits.timeout = m_timeout;
    limits.bodyWanted = false;
    m_request = m_transfers->start(
        m_url, limits, [this, run](const FetchResult& result) { report(run, result.ok); });
}

void CurlReachabilityProbe::stop() {
    m_transfers->cancel(m_request);
    m_request = 0;
    ++m_state->run;
}

void CurlReachabilityProbe::report(std::uint64_t run, bool found) {
    m_request = 0;
    m_events.post([weakState = std::weak_ptr<State>(m_state), run, found] {
        const auto state = weakState.lock();
        // A result posted in run 5 is ignored once stop() has made the run 6.
        if (!state || state->run != run) {
            return;
        }
        state->available = found;
        // A copy, so that the handler may replace itself or destroy the probe while it runs.
        const auto handler = state->handler;
        if (handler) {
            handler();
        }
    });
}

}  // namespace bw::platform::native

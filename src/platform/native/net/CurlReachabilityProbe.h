#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/EventQueue.h"
#include "platform/Network.h"
#include "platform/native/net/CurlTransfers.h"

namespace bw::platform::native {

/// A probe that asks the site for its root with one GET request and counts it reachable when the
/// answer, after at most five redirects, has a status below 400. A file: address is reachable when
/// the file or folder it names exists. The result reaches the handler as a status event through
/// the event queue; a probe stopped, started again or destroyed before then reports nothing of it.
class CurlReachabilityProbe final : public ReachabilityProbe {
public:
    /// The time-out of a probe unless told otherwise.
    static constexpr std::chrono::milliseconds kTimeout{5000};

    /// A probe of `url` whose requests run on `transfers` and whose results are posted to
    /// `events`, which must outlive the probe; a request not answered within `timeout` finds the
    /// address unreachable.
    CurlReachabilityProbe(std::string url, EventQueue& events,
                          std::shared_ptr<CurlTransfers> transfers,
                          std::chrono::milliseconds timeout = kTimeout);
    CurlReachabilityProbe(const CurlReachabilityProbe&) = delete;
    CurlReachabilityProbe& operator=(const CurlReachabilityProbe&) = delete;
    /// Drops a running request; its result is never reported.
    ~CurlReachabilityProbe() override;

    void onStatus(std::function<void()> handler) override;

    /// Sends the request, dropping any still running from an earlier start.
    void start() override;

    /// Drops the running request, if any; `available()` keeps the last result.
    void stop() override;

    [[nodiscard]] bool available() const override { return m_state->available; }

private:
    // Lives as long as the probe; posted events reach it only through a weak_ptr.
    struct State {
        bool available = false;
        std::uint64_t run = 0;
        std::function<void()> handler;
    };

    /// Posts the status event of the start numbered `run`.
    void report(std::uint64_t run, bool found);

    std::string m_url;
    EventQueue& m_events;
    std::shared_ptr<CurlTransfers> m_transfers;
    std::chrono::milliseconds m_timeout;
    std::shared_ptr<State> m_state;
    CurlTransfers::Id m_request = 0;
};

}  // namespace bw::platform::native

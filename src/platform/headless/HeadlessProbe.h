#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/EventQueue.h"
#include "platform/Network.h"
#include "platform/headless/HeadlessNetwork.h"

namespace bw::platform::headless {

/// A probe that finds what the network's site setting was when it started. Each start posts one
/// status event, which reports only if the probe still exists and was neither stopped nor started
/// again before the event ran.
class HeadlessProbe final : public ReachabilityProbe {
public:
    /// A probe of `url` posting to `events` (which must outlive it) and reading `network`.
    HeadlessProbe(std::string url, EventQueue& events,
                  std::shared_ptr<HeadlessNetwork::State> network);

    void onStatus(std::function<void()> handler) override;

    /// Logs the URL with the network and posts the status event carrying the site setting of now;
    /// any result still pending from an earlier start will not report.
    void start() override;

    /// Drops the pending result, if any; `available()` keeps the last result.
    void stop() override;

    [[nodiscard]] bool available() const override { return m_state->available; }

private:
    // Lives as long as the probe; posted events reach it only through a weak_ptr.
    struct State {
        bool available = false;
        std::uint64_t run = 0;
        std::function<void()> handler;
    };

    std::string m_url;
    EventQueue& m_events;
    std::shared_ptr<HeadlessNetwork::State> m_network;
    std::shared_ptr<State> m_state;
};

}  // namespace bw::platform::headless

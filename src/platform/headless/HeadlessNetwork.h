#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/EventQueue.h"
#include "platform/Network.h"

namespace bw::platform::headless {

class HeadlessWebView;

/// A network without a wire: whether the site is up is a setting, and every probe start and page
/// load is logged for inspection.
class HeadlessNetwork final : public Network {
public:
    /// What the network shares with the probes and web views it made, so that they may outlive it.
    struct State {
        bool siteUp = false;
        std::vector<std::string> probes;
        std::vector<std::string> loads;
    };

    /// A network whose probes post their results to `events`, which must outlive the probes.
    HeadlessNetwork(EventQueue& events, bool siteUp);

    /// A probe of `url` that reports at the delivery after each start.
    std::unique_ptr<ReachabilityProbe> createProbe(const std::string& url) override;

    /// A web view whose loads go to this network's load log.
    std::unique_ptr<WebView> createWebView() override;

    /// Decides what the probes started from now on find; pending results keep what they found.
    void setSiteUp(bool up);

    /// The URLs of the probe starts since the last take, in order; they are forgotten here.
    std::vector<std::string> takeProbes();

    /// The URLs loaded into any web view since the last take, in order; they are forgotten here.
    std::vector<std::string> takeLoads();

    /// The web views made here that still exist, oldest first. The pointers are good until the
    /// game destroys the views; take a fresh list after each tick.
    std::vector<HeadlessWebView*> liveWebViews();

private:
    EventQueue& m_events;
    std::shared_ptr<State> m_state;
    std::vector<std::weak_ptr<HeadlessWebView>> m_webViews;
};

}  // namespace bw::platform::headless

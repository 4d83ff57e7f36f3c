/*
 * Makes probes and web views that share one state object with the network, so a changed site
 * setting also reaches probes made earlier, and their starts and loads land in common logs. The
 * caller owns the views; the network keeps only weak handles to them.
 */
#include "platform/headless/HeadlessNetwork.h"

#include <utility>

#include "platform/headless/HeadlessProbe.h"
#include "platform/headless/HeadlessWebView.h"

namespace bw::platform::headless {

HeadlessNetwork::HeadlessNetwork(EventQueue& events, bool siteUp)
    : m_events(events), m_state(std::make_shared<State>()) {
    m_state->siteUp = siteUp;
}

std::unique_ptr<ReachabilityProbe> HeadlessNetwork::createProbe(const std::string& url) {
    return std::make_unique<HeadlessProbe>(url, m_events, m_state);
}

std::unique_ptr<WebView> HeadlessNetwork::createWebView() {
    // Drops the handles of destroyed views, so the list does not grow with every view ever made.
    std::erase_if(m_webViews, [](const auto& view) { return view.expired(); });
    auto view = std::make_unique<HeadlessWebView>(m_state);
    m_webViews.push_back(view->handle());
    return view;
}

void HeadlessNetwork::setSiteUp(bool up) {
    m_state->siteUp = up;
}

std::vector<std::string> HeadlessNetwork::takeProbes() {
    return std::exchange(m_state->probes, {});
}

std::vector<std::string> HeadlessNetwork::takeLoads() {
    return std::exchange(m_state->loads, {});
}

std::vector<HeadlessWebView*> HeadlessNetwork::liveWebViews() {
    std::erase_if(m_webViews, [](const auto& view) { return view.expired(); });
    std::vector<HeadlessWebView*> live;
    for (const auto& view : m_webViews) {
        // After the pruning above each handle still locks; the temporary shared_ptr owns nothing,
        // so the raw pointer stays good without it.
        live.push_back(view.lock().get());
    }
    return live;
}

}  // namespace bw::platform::headless

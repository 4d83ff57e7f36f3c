/*
 * Makes probes and web views that all work through one shared set of services, and remembers the
 * web views by weak pointers alone, so the list never keeps a view alive. poll() drives the shared
 * transfers and worker, while drawing, texture release and clicks first gather the views that
 * still exist.
 */
#include "platform/native/net/CurlNetwork.h"

#include <algorithm>
#include <utility>

namespace bw::platform::native {

CurlNetwork::CurlNetwork(EventQueue& events, DebugLog& log, CurlNetworkSettings settings)
    : m_events(events), m_log(log), m_settings(std::move(settings)) {}

std::unique_ptr<ReachabilityProbe> CurlNetwork::createProbe(const std::string& url) {
    return std::make_unique<CurlReachabilityProbe>(url, m_events, m_services.transfers,
                                                   m_settings.probeTimeout);
}

std::unique_ptr<WebView> CurlNetwork::createWebView() {
    std::erase_if(m_webViews, [](const auto& view) { return view.expired(); });
    auto view = std::make_unique<LitehtmlWebView>(m_events, m_log, m_services, m_settings.webView,
                                                  m_settings.fontDirectory);
    m_webViews.push_back(view->handle());
    return view;
}

void CurlNetwork::poll() {
    m_services.transfers->poll();
    m_services.worker->poll();
}

void CurlNetwork::draw(SDL_Renderer& renderer) {
    for (auto* view : liveWebViews()) {
        view->draw(renderer);
    }
}

void CurlNetwork::releaseTextures() {
    for (auto* view : liveWebViews()) {
        view->releaseTextures();
    }
}

bool CurlNetwork::click(double stageX, double stageY) {
    auto views = liveWebViews();
    // Newest first, the reverse of the drawing order, so the view painted on top hears the click
    // first; any_of stops at the view that takes it.
    return std::any_of(views.rbegin(), views.rend(),
                       [&](LitehtmlWebView* view) { return view->click(stageX, stageY); });
}

std::vector<LitehtmlWebView*> CurlNetwork::liveWebViews() {
    std::erase_if(m_webViews, [](const auto& view) { return view.expired(); });
    std::vector<LitehtmlWebView*> live;
    for (const auto& view : m_webViews) {
        // The expired entries were erased just above, so lock() finds a view.
        live.push_back(view.lock().get());
    }
    return live;
}

}  // namespace bw::platform::native

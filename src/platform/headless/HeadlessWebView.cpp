/*
 * Stores a view's placement, location and attachment, and logs loads in the state shared with the
 * network.
 */
#include "platform/headless/HeadlessWebView.h"

#include <utility>

namespace bw::platform::headless {

// The handle holds the address of this very object, so a copied view would carry a handle to the
// original; the copy operations are deleted.
HeadlessWebView::HeadlessWebView(std::shared_ptr<HeadlessNetwork::State> network)
    : m_network(std::move(network)), m_handle(this, [](HeadlessWebView*) {}) {}

void HeadlessWebView::setViewport(double x, double y, double width, double height) {
    m_viewport = Viewport{.x = x, .y = y, .width = width, .height = height};
}

void HeadlessWebView::loadUrl(const std::string& url) {
    m_location = url;
    m_network->loads.push_back(url);
}

void HeadlessWebView::onLocationChange(std::function<void(const std::string&)> handler) {
    m_handler = std::move(handler);
}

void HeadlessWebView::setAttached(bool attached) {
    m_attached = attached;
}

void HeadlessWebView::reportLocationChange(const std::string& url) {
    // Set before the handler runs, so that location() already gives the new address inside it.
    m_location = url;
    // A copy, so that the handler may replace itself or destroy the view while it runs.
    const auto handler = m_handler;
    if (handler) {
        // No member may be used after this call, since the view may be gone by then.
        handler(url);
    }
}

}  // namespace bw::platform::headless

#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <SDL.h>
#include <litehtml/litehtml.h>

#include "platform/Device.h"
#include "platform/EventQueue.h"
#include "platform/Network.h"
#include "platform/native/net/CurlTransfers.h"
#include "platform/native/net/HtmlContainer.h"

namespace bw::platform::native {

/// What a web view fetches at most.
struct WebViewLimits {
    std::size_t pageBytes = 1024 * 1024;
    std::size_t imageBytes = 2 * 1024 * 1024;
    std::chrono::milliseconds timeout{5000};
    long redirects = 5;
};

/// A web view that fetches its page and the page's images with libcurl, lays the page out with
/// litehtml and draws it with SDL into its rectangle of the stage. No scripts run and no style
/// sheets of other addresses are fetched. A page that cannot be had leaves the view empty and
/// writes one line to the debug log. Location changes (a link clicked, a page redirected on load)
/// reach the handler as events through the event queue.
class LitehtmlWebView final : public WebView {
public:
    /// A detached, empty view fetching on `transfers` and posting to `events`; `events` and `log`
    /// must outlive it. Text is set in the fonts of `fontDirectory`.
    LitehtmlWebView(EventQueue& events, DebugLog& log, std::shared_ptr<CurlTransfers> transfers,
                    WebViewLimits limits = {},
                    std::filesystem::path fontDirectory = kDejaVuDirectory);
    LitehtmlWebView(const LitehtmlWebView&) = delete;
    LitehtmlWebView& operator=(const LitehtmlWebView&) = delete;
    /// Drops what is still being fetched; location changes still waiting are not reported.
    ~LitehtmlWebView() override;

    /// Places the view, in stage pixels; the page is laid out again for a new width.
    void setViewport(double x, double y, double width, double height) override;

    /// Makes `url` the location at once, without a location change, and fetches it (http:, https:
    /// or file:); what was shown is gone until the new page arrives.
    void loadUrl(const std::string& url) override;

    [[nodiscard]] std::string location() const override { return m_location; }

    void onLocationChange(std::function<void(const std::string&)> handler) override;

    void setAttached(bool attached) override { m_attached = attached; }

    [[nodiscard]] bool attached() const override { return m_attached; }

    /// Draws the page into the view's rectangle on `renderer`, which must be set to stage
    /// coordinates; draws nothing while detached or without a page. The renderer's clip, colour and
    /// blend mode are as they were afterwards.
    void draw(SDL_Renderer& renderer);

    /// A click at a point of the stage: whether it fell on the view while attached. A click on a
    /// link makes the link's address, resolved against the page, the location, reports the change
    /// and loads it when it is a web page (a file: page only from a file: page).
    bool click(double stageX, double stageY);

    /// Whether the page or one of its images is still being fetched.
    [[nodiscard]] bool loading() const { return m_page != 0 || !m_images.empty(); }

    /// Whether a page is laid out and shown.
    [[nodiscard]] bool hasPage() const { return m_document != nullptr; }

    /// A reference that expires when the view is destroyed; it does not keep the view alive.
    [[nodiscard]] std::weak_ptr<LitehtmlWebView> handle() const { return m_handle; }

private:
    // What posted events reach, through a weak_ptr, for as long as the view lives.
    struct State {
        std::function<void(const std::string&)> handler;
    };

    void fetchPage(const std::string& url, const std::string& protocols);
    void pageArrived(const std::string& url, FetchResult result);
    void fetchImages();
    void imageArrived(CurlTransfers::Id id, const std::string& url, FetchResult result);
    void cancelFetches();
    void layout();
    void reportLocation(const std::string& url);
    [[nodiscard]] SDL_Rect box() const;

    EventQueue& m_events;
    DebugLog& m_log;
    std::shared_ptr<CurlTransfers> m_transfers;
    WebViewLimits m_limits;
    // The document refers to the container and the context, so it is declared after them.
    HtmlContainer m_container;
    litehtml::context m_context;
    litehtml::document::ptr m_document;
    std::string m_location;
    std::string m_pageUrl;
    CurlTransfers::Id m_page = 0;
    std::set<CurlTransfers::Id> m_images;
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
    bool m_attached = false;
    std::shared_ptr<State> m_state;
    // Owns nothing (its deleter does nothing); it is here so that weak references expire with us.
    std::shared_ptr<LitehtmlWebView> m_handle;
};

}  // namespace bw::platform::native

/*
 * A page moves through here in stages: its address goes to the transfers, the body that comes back
 * is parsed into a litehtml document, the document is laid out for the view's width, and the
 * pictures it asked for are fetched, each one causing another layout when it arrives. Loading
 * another page first drops the old page's fetches and document. Location changes leave by a
 * separate path, as events that hold only a weak reference to the shared state and may therefore
 * be delivered after the view is gone.
 */
#include "platform/native/net/LitehtmlWebView.h"

#include <cmath>
#include <utility>

#include <SDL_image.h>

#include "platform/native/net/MasterStyle.h"
#include "platform/native/net/Urls.h"

namespace bw::platform::native {

LitehtmlWebView::LitehtmlWebView(EventQueue& events, DebugLog& log,
                                 std::shared_ptr<CurlTransfers> transfers, WebViewLimits limits,
                                 std::filesystem::path fontDirectory)
    : m_events(events),
      m_log(log),
      m_transfers(std::move(transfers)),
      m_limits(limits),
      m_container(std::move(fontDirectory)),
      m_state(std::make_shared<State>()),
      m_handle(this, [](LitehtmlWebView*) {}) {
    // The context must hold these rules before the first page is parsed, because every document is
    // created against it.
    m_context.load_master_stylesheet(masterStyleSheet());
}

LitehtmlWebView::~LitehtmlWebView() {
    // The fetch handlers capture a bare `this`, so none of them may be left waiting once the view
    // is gone.
    cancelFetches();
}

void LitehtmlWebView::setViewport(double x, double y, double width, double height) {
    // Widths are compared as the whole pixels that box() lays out for: going from 300.2 to 300.4
    // stays at 300 and costs nothing, while 300.4 to 300.6 becomes 301 and lays the page out
    // again. A mere move needs no layout, since draw() and click() read the position afresh.
    const bool widthChanged = std::lround(width) != std::lround(m_width);
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    if (widthChanged) {
        layout();
    }
}

void LitehtmlWebView::loadUrl(const std::string& url) {
    // Set before the fetch, so location() gives the new address while the page is loading and
    // keeps it if loading fails.
    m_location = url;
    fetchPage(url, "http,https,file");
}

void LitehtmlWebView::onLocationChange(std::function<void(const std::string&)> handler) {
    // Kept in the shared state because queued events look there at delivery: a change already
    // waiting goes to the handler set last.
    m_state->handler = std::move(handler);
}

void LitehtmlWebView::fetchPage(const std::string& url, const std::string& protocols) {
    cancelFetches();
    // The document refers to the container, so it is released before the container is emptied.
    m_document.reset();
    m_container.clear();
    FetchLimits limits;
    limits.maxBytes = m_limits.pageBytes;
    limits.timeout = m_limits.timeout;
    limits.maxRedirects = m_limits.redirects;
    limits.protocols = protocols;
    // The handler owns a copy of `url`, because the caller's string may be a local one, as the
    // link in click() is.
    m_page = m_transfers->start(
        url, limits, [this, url](FetchResult result) { pageArrived(url, std::move(result)); });
}

void LitehtmlWebView::pageArrived(const std::string& url, FetchResult result) {
    // Zero means that no page is being fetched; it is set before the checks so that loading() also
    // ends after a failure.
    m_page = 0;
    if (!result.ok) {
        m_log.write("web view: cannot load " + url + ": " + result.error);
        return;
    }
    // Only a redirect gives the page another address. Without one `url` is kept even where
    // finalUrl spells it differently, so no location change is reported.
    m_pageUrl = result.redirects > 0 && !result.finalUrl.empty() ? result.finalUrl : url;
    if (m_pageUrl != url) {
        m_location = m_pageUrl;
        reportLocation(m_pageUrl);
    }
    // litehtml calls the container while it builds the document, so the page's address has to be
    // there first.
    m_container.setPageUrl(m_pageUrl);
    m_document = litehtml::document::createFromUTF8(result.body.c_str(), &m_container, &m_context);
    if (!m_document) {
        m_log.write("web view: cannot read the page " + url);
        return;
    }
    // This layout runs without the pictures, so the page can be drawn while they are still on
    // their way.
    layout();
    fetchImages();
}

void LitehtmlWebView::fetchImages() {
    // Pictures of a web page come from the web; only a page of this machine shows its files.
    const std::string protocols = urlScheme(m_pageUrl) == "file" ? "http,https,file" : "http,https";
    for (const auto& url : m_container.takeImageRequests()) {
        FetchLimits limits;
        limits.maxBytes = m_limits.imageBytes;
        limits.timeout = m_limits.timeout;
        limits.maxRedirects = m_limits.redirects;
        limits.protocols = protocols;
        // The id is known only once start() returns, so the handler reads it from a shared cell.
        auto id = std::make_shared<CurlTransfers::Id>(0);
        *id = m_transfers->start(url, limits, [this, id, url](FetchResult result) {
            imageArrived(*id, url, std::move(result));
        });
        // Remembered so that loading() counts this fetch and cancelFetches() can stop it.
        m_images.insert(*id);
    }
}

void LitehtmlWebView::imageArrived(CurlTransfers::Id id, const std::string& url,
                                   FetchResult result) {
    m_images.erase(id);
    SdlSurface picture;
    if (result.ok) {
        // The stream reads the body in place without copying it, so `result` must stay alive until
        // decoding is over. An empty body gives no stream and ends up as "not a picture".
        SDL_RWops* bytes =
            SDL_RWFromConstMem(result.body.data(), static_cast<int>(result.body.size()));
        // The 1 makes IMG_Load_RW close the stream, whether or not decoding succeeds.
        picture.reset(bytes ? IMG_Load_RW(bytes, 1) : nullptr);
        if (!picture) {
            result.error = std::string("not a picture (") + IMG_GetError() + ")";
        }
    }
    if (!picture) {
        m_log.write("web view: cannot load the picture " + url + ": " + result.error);
    }
    // Handed over even when empty, after a failed fetch or decode.
    m_container.setImage(url, std::move(picture));
    // A picture's own size can shift everything around it, so each arrival lays out the whole
    // page.
    layout();
}

void LitehtmlWebView::cancelFetches() {
    m_transfers->cancel(m_page);
    m_page = 0;
    // The loop relies on cancel() not running the handler, since imageArrived() would erase from
    // the set being walked.
    for (const auto id : m_images) {
        m_transfers->cancel(id);
    }
    m_images.clear();
}

void LitehtmlWebView::layout() {
    if (!m_document) {
        return;
    }
    const SDL_Rect area = box();
    // litehtml asks the container for the client size during layout, so it is set before render().
    m_container.setClientSize(area.w, area.h);
    m_document->render(area.w);
}

void LitehtmlWebView::draw(SDL_Renderer& renderer) {
    const SDL_Rect area = box();
    if (!m_attached || !m_document || area.w <= 0 || area.h <= 0) {
        return;
    }
    // Whether clipping was on is saved apart from the rectangle: restoring an empty rectangle
    // would turn clipping on and hide everything, whereas a null pointer turns it off.
    const bool clipped = SDL_RenderIsClipEnabled(&renderer) == SDL_TRUE;
    SDL_Rect oldClip{};
    SDL_RenderGetClipRect(&renderer, &oldClip);
    Uint8 red = 0, green = 0, blue = 0, alpha = 0;
    SDL_GetRenderDrawColor(&renderer, &red, &green, &blue, &alpha);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(&renderer, &blend);

    m_container.beginDraw(renderer, area);
    const litehtml::position clip(area.x, area.y, area.w, area.h);
    // The 0 is litehtml's drawing handle, not needed here because beginDraw() gave the container
    // its renderer.
    m_document->draw(0, area.x, area.y, &clip);
    m_container.endDraw();

    SDL_RenderSetClipRect(&renderer, clipped ? &oldClip : nullptr);
    SDL_SetRenderDrawColor(&renderer, red, green, blue, alpha);
    SDL_SetRenderDrawBlendMode(&renderer, blend);
}

bool LitehtmlWebView::click(double stageX, double stageY) {
    const SDL_Rect area = box();
    // Rounded down rather than towards zero: -0.5 becomes -1 and misses a view starting at 0,
    // where a plain cast would give 0 and hit it.
    const SDL_Point point{static_cast<int>(std::floor(stageX)),
                          static_cast<int>(std::floor(stageY))};
    if (!m_attached || !SDL_PointInRect(&point, &area)) {
        return false;
    }
    // A view still waiting for its page takes the click all the same.
    if (!m_document) {
        return true;
    }
    const int x = point.x - area.x;
    const int y = point.y - area.y;
    litehtml::position::vector changed;
    m_document->on_lbutton_down(x, y, x, y, changed);
    m_document->on_lbutton_up(x, y, x, y, changed);
    // Followed only now: loading a page while litehtml is still inside the click would pull the
    // document from under it.
    if (const auto link = m_container.takeClickedLink()) {
        // The location changes and is reported for every scheme, but a link such as mailto:
        // fetches nothing and leaves the page standing.
        m_location = *link;
        reportLocation(*link);
        const std::string scheme = urlScheme(*link);
        if (scheme == "http" || scheme == "https") {
            // Without "file" in the list, a redirect from a web link cannot lead to a local file.
            fetchPage(*link, "http,https");
        } else if (scheme == "file" && urlScheme(m_pageUrl) == "file") {
            fetchPage(*link, "file");
        }
    }
    return true;
}

void LitehtmlWebView::reportLocation(const std::string& url) {
    m_events.post([weakState = std::weak_ptr<State>(m_state), url] {
        const auto state = weakState.lock();
        if (!state) {
            return;
        }
        // A copy, so that the handler may replace itself or destroy the view while it runs.
        const auto handler = state->handler;
        if (handler) {
            handler(url);
        }
    });
}

// Layout, drawing and clicks all use this one rounding and so agree on the pixels: x 10.4 and
// width 99.6 become 10 and 100, covering columns 10 to 109.
SDL_Rect LitehtmlWebView::box() const {
    return SDL_Rect{static_cast<int>(std::lround(m_x)), static_cast<int>(std::lround(m_y)),
                    static_cast<int>(std::lround(m_width)),
                    static_cast<int>(std::lround(m_height))};
}

}  // namespace bw::platform::native

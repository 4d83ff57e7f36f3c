/*
 * Shows one web page at a time in a box of the stage, laid out with litehtml and drawn with SDL. A
 * loaded body is laid out on the worker; the finished layout names its pictures, which are fetched
 * and decoded, and each decoded picture starts another layout with the sizes known by then.
 * Loading another page cancels the work still under way and drops the old page. Drawing paints the
 * page into a texture and copies that until the page, its pixel size or the scale changes. Clicks
 * go through litehtml, and a link followed is reported by a posted event.
 */
#include "platform/native/net/LitehtmlWebView.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/native/net/Urls.h"
#include "platform/native/sdl/PixelGrid.h"

namespace bw::platform::native {

// The empty deleter makes m_handle point to the view without owning it. m_state is held through a
// shared pointer so that posted reports can tell whether the view still exists.
LitehtmlWebView::LitehtmlWebView(EventQueue& events, DebugLog& log, WebViewServices services,
                                 WebViewLimits limits, std::filesystem::path fontDirectory)
    : m_events(events),
      m_log(log),
      m_services(std::move(services)),
      m_limits(limits),
      m_fontDirectory(std::move(fontDirectory)),
      m_state(std::make_shared<State>()),
      m_handle(this, [](LitehtmlWebView*) {}) {}

LitehtmlWebView::~LitehtmlWebView() {
    // The handlers of transfers and worker jobs capture `this`, so the work is cancelled before
    // the members go.
    cancelWork();
}

void LitehtmlWebView::setViewport(double x, double y, double width, double height) {
    // Widths are compared in whole pixels, as box() rounds them: going from 300.2 to 300.4 keeps
    // the layout, going from 300.4 to 300.6 makes a new one. A new position or height alone lays
    // nothing out.
    const bool widthChanged = std::lround(width) != std::lround(m_width);
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    if (widthChanged) {
        layOut();
    }
}

// The location is set before anything arrives and stays set if the load fails. The location
// handler is not told of it; only links followed in click() are reported.
void LitehtmlWebView::loadUrl(const std::string& url) {
    m_location = url;
    fetchPage(url, "http,https,file");
}

void LitehtmlWebView::onLocationChange(std::function<void(const std::string&)> handler) {
    // Reports read the handler when they run, so one already posted goes to the new handler.
    m_state->handler = std::move(handler);
}

void LitehtmlWebView::fetchPage(const std::string& url, const std::string& protocols) {
    cancelWork();
    // The old page goes before the address is checked, so a refused or failed load leaves the view
    // empty. Without m_html, layOut() does nothing until the new body is in.
    m_html.reset();
    m_page.reset();
    m_pictures.clear();
    m_drawnStale = true;
    if (const auto refused = notAFile(url)) {
        m_log.write("web view: cannot load " + url + ": " + *refused);
        return;
    }
    m_fetch = m_services.transfers->start(
        url, fetchLimits(m_limits.pageBytes, protocols),
        [this, url](FetchResult result) { pageArrived(url, std::move(result)); });
}

void LitehtmlWebView::pageArrived(const std::string& url, FetchResult result) {
    m_fetch = 0;
    if (!result.ok) {
        m_log.write("web view: cannot load " + url + ": " + result.error);
        return;
    }
    // What a redirect lands on is the page itself: its pictures and links are found beside it,
    // but the location stays what was loaded.
    m_pageUrl = result.redirects > 0 && !result.finalUrl.empty() ? result.finalUrl : url;
    // Shared and constant, so that a layout on the worker can go on reading the text after the
    // view has dropped its own reference.
    m_html = std::make_shared<const std::string>(std::move(result.body));
    layOut();
}

void LitehtmlWebView::layOut() {
    if (!m_html) {
        return;
    }
    // A layout still to come is out of date now; the page shown stays until the new one is in.
    m_services.worker->cancel(m_layout);
    // Everything the layout needs is gathered here by value or shared pointer, because the job
    // runs on the worker and must not read the view's members.
    PageSource source;
    source.html = m_html;
    source.url = m_pageUrl;
    const SDL_Rect area = box();
    source.width = area.w;
    source.height = area.h;
    for (const auto& [url, picture] : m_pictures) {
        // An entry without a surface is a picture still on its way or one that failed; it has no
        // size to give.
        if (picture.surface) {
            source.pictures[url] = PictureSize{picture.surface->w, picture.surface->h};
        }
    }
    source.fontDirectory = m_fontDirectory;
    source.fonts = m_services.fonts;
    source.bounds = m_limits.page;
    m_layout = m_services.worker->start<LaidOutPage>(
        [source = std::move(source)] { return layOutPage(source); },
        [this](std::shared_ptr<LaidOutPage> page) { laidOut(std::move(page)); });
}

void LitehtmlWebView::laidOut(std::shared_ptr<LaidOutPage> page) {
    m_layout = 0;
    if (!page || !page->document) {
        m_log.write("web view: " + m_pageUrl + ": " +
                    (page ? page->error : std::string("cannot lay out the page")));
        // Dropping the text too keeps a later change of width from trying the same failed layout
        // again.
        m_html.reset();
        m_page.reset();
        return;
    }
    m_page = std::move(page);
    m_drawnStale = true;
    // Each new layout asks again, but fetchImages() skips addresses it has seen, so the round of
    // layouts and fetches comes to an end.
    fetchImages(m_page->imageRequests);
}

void LitehtmlWebView::fetchImages(const std::vector<std::string>& urls) {
    // Pictures of a web page come from the web; only a page of this machine shows its files.
    const std::string protocols = urlScheme(m_pageUrl) == "file" ? "http,https,file" : "http,https";
    for (const auto& url : urls) {
        // The entry itself marks the address as asked for. It stays when the picture is refused or
        // fails, so each address is tried once until fetchPage() clears the map.
        if (!m_pictures.try_emplace(url).second) {
            continue;
        }
        if (const auto refused = notAFile(url)) {
            m_log.write("web view: cannot load the picture " + url + ": " + *refused);
            continue;
        }
        // The id is known only once start() returns, so the handler reads it from a shared cell.
        auto id = std::make_shared<CurlTransfers::Id>(0);
        *id = m_services.transfers->start(
            url, fetchLimits(m_limits.imageBytes, protocols),
            [this, id, url](FetchResult result) { imageArrived(*id, url, std::move(result)); });
        m_imageFetches.insert(*id);
    }
}

void LitehtmlWebView::imageArrived(CurlTransfers::Id id, const std::string& url,
                                   FetchResult result) {
    m_imageFetches.erase(id);
    if (!result.ok) {
        m_log.write("web view: cannot load the picture " + url + ": " + result.error);
        return;
    }
    auto bytes = std::make_shared<const std::string>(std::move(result.body));
    // As with the transfers, the job's id exists only after start() returns, so the handler finds
    // it in a shared cell. The job takes the bytes and the side limit with it and does not touch
    // the view.
    auto decodeId = std::make_shared<PageWorker::Id>(0);
    *decodeId = m_services.worker->start<DecodedPicture>(
        [bytes, side = m_limits.pictureSide] {
            return std::make_shared<DecodedPicture>(decodePicture(*bytes, side));
        },
        [this, decodeId, url](std::shared_ptr<DecodedPicture> picture) {
            decoded(*decodeId, url, std::move(picture));
        });
    m_decodes.insert(*decodeId);
}

void LitehtmlWebView::decoded(PageWorker::Id id, const std::string& url,
                              std::shared_ptr<DecodedPicture> picture) {
    m_decodes.erase(id);
    if (!picture || !picture->surface) {
        m_log.write("web view: cannot load the picture " + url + ": " +
                    (picture ? picture->error : std::string("cannot be decoded")));
        return;
    }
    m_pictures[url].surface = std::move(picture->surface);
    // The page shown is repainted with the picture even before the new layout is in. No texture is
    // made here, since that needs the renderer; picture() makes it while drawing.
    m_drawnStale = true;
    // A page with ten pictures can start eleven layouts, one for the text and one for each
    // picture; layOut() cancels the one before if it is still to come.
    layOut();
}

// Gives the reason to refuse an address, or nothing when the fetch may start. Addresses for which
// fileUrlPath() finds no path pass unchecked.
std::optional<std::string> LitehtmlWebView::notAFile(const std::string& url) const {
    const auto path = fileUrlPath(url);
    if (!path) {
        return std::nullopt;
    }
    // Reading a FIFO or a device would wait for a writer or never end.
    std::error_code error;
    // With an error code status() does not throw; a path it cannot examine for a reason other than
    // being missing is refused below. Symbolic links are followed, so a link to a FIFO is refused
    // like the FIFO.
    const auto status = std::filesystem::status(*path, error);
    if (status.type() == std::filesystem::file_type::not_found ||
        std::filesystem::is_regular_file(status)) {
        // A missing file is libcurl's to report.
        return std::nullopt;
    }
    return "not a regular file";
}

FetchLimits LitehtmlWebView::fetchLimits(std::size_t bytes, const std::string& protocols) const {
    FetchLimits limits;
    limits.maxBytes = bytes;
    limits.timeout = m_limits.timeout;
    limits.maxRedirects = m_limits.redirects;
    limits.protocols = protocols;
    return limits;
}

// Forgets each id as it cancels the work, so that the next load starts with none. The page and its
// pictures are left to the caller.
void LitehtmlWebView::cancelWork() {
    m_services.transfers->cancel(m_fetch);
    m_fetch = 0;
    for (const auto id : m_imageFetches) {
        m_services.transfers->cancel(id);
    }
    m_imageFetches.clear();
    m_services.worker->cancel(m_layout);
    m_layout = 0;
    for (const auto id : m_decodes) {
        m_services.worker->cancel(id);
    }
    m_decodes.clear();
}

void LitehtmlWebView::draw(SDL_Renderer& renderer) {
    const SDL_Rect area = box();
    if (!m_attached || !hasPage() || area.w <= 0 || area.h <= 0) {
        return;
    }
    // A texture works only with the renderer that made it, so a change of renderer starts again
    // with none.
    if (m_textureRenderer != &renderer) {
        releaseTextures();
        m_textureRenderer = &renderer;
    }
    // The flag is kept beside the rectangle because SDL takes a null rectangle as no clip, while
    // an empty one would clip everything away.
    const bool clipped = SDL_RenderIsClipEnabled(&renderer) == SDL_TRUE;
    SDL_Rect oldClip{};
    SDL_RenderGetClipRect(&renderer, &oldClip);
    Uint8 red = 0, green = 0, blue = 0, alpha = 0;
    SDL_GetRenderDrawColor(&renderer, &red, &green, &blue, &alpha);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(&renderer, &blend);

    float scale = 0;
    SDL_RenderGetScale(&renderer, &scale, nullptr);
    scale = scale > 0 ? scale : 1;
    if (paint(renderer, area, scale)) {
        // The page's pixels copied one for one, its corner on a whole pixel.
        const double left = std::round(static_cast<float>(area.x) * scale);
        // With area.y 11 and a scale of 1.5 the top would be at 16.5 and is moved to pixel 17. An
        // unrounded corner would blur the copied text.
        const double top = std::round(static_cast<float>(area.y) * scale);
        const SDL_FRect target{stageUnits(left, scale), stageUnits(top, scale),
                               stageUnits(m_drawnWidth, scale), stageUnits(m_drawnHeight, scale)};
        SDL_RenderSetClipRect(&renderer, clipped ? &oldClip : nullptr);
        SDL_RenderCopyF(&renderer, m_drawn.get(), nullptr, &target);
    } else {
        // With no texture to copy, the page is drawn straight onto the renderer, at every call for
        // as long as paint() fails.
        drawPage(renderer, area);
        ++m_pageDrawings;
    }

    SDL_RenderSetClipRect(&renderer, clipped ? &oldClip : nullptr);
    SDL_SetRenderDrawColor(&renderer, red, green, blue, alpha);
    SDL_SetRenderDrawBlendMode(&renderer, blend);
}

// True when m_drawn holds the page as it is now, false when the caller has to draw it directly.
// The texture has one pixel for each output pixel: a box 400 wide at scale 1.5 gets 600.
bool LitehtmlWebView::paint(SDL_Renderer& renderer, const SDL_Rect& area, float scale) {
    const int width = static_cast<int>(std::lround(static_cast<float>(area.w) * scale));
    const int height = static_cast<int>(std::lround(static_cast<float>(area.h) * scale));
    // The scale is compared as well as the size, since a box 100 wide is 100 pixels at both 1.0
    // and 1.004 while its contents are drawn differently.
    if (m_drawn && !m_drawnStale && width == m_drawnWidth && height == m_drawnHeight &&
        scale == m_drawnScale) {
        return true;
    }
    // Drawing into a texture needs the renderer's own target free: another one's state would not
    // come back when it is set again.
    if (SDL_RenderTargetSupported(&renderer) != SDL_TRUE || SDL_GetRenderTarget(&renderer)) {
        return false;
    }
    // A page that is merely stale is painted again into the texture it has; only another size
    // needs a new one.
    if (!m_drawn || width != m_drawnWidth || height != m_drawnHeight) {
        m_drawn.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height));
        if (!m_drawn) {
            return false;
        }
        m_drawnWidth = width;
        m_drawnHeight = height;
    }
    if (SDL_SetRenderTarget(&renderer, m_drawn.get()) != 0) {
        m_drawn.reset();
        return false;
    }
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    // Cleared to transparent, so that what lies under the view shows wherever the page paints
    // nothing.
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 0);
    SDL_RenderClear(&renderer);
    // SDL starts a texture target at scale 1 and brings back the renderer's own scale when the
    // target is unset, so the scale is set here and not undone.
    SDL_RenderSetScale(&renderer, scale, scale);
    drawPage(renderer, SDL_Rect{0, 0, area.w, area.h});
    // A page that paints every pixel of its box (its own background) is copied without blending.
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    // Read while the texture is still the target, because SDL reads from the current one. If
    // reading fails the page counts as not opaque, and blending draws it correctly either way.
    const bool read = SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           pixels.data(), width * 4) == 0;
    const bool opaque = read && std::all_of(pixels.begin(), pixels.end(),
                                            [](Uint32 pixel) { return (pixel >> 24) == 0xFF; });
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_SetTextureBlendMode(m_drawn.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    m_drawnScale = scale;
    m_drawnStale = false;
    ++m_pageDrawings;
    return true;
}

void LitehtmlWebView::drawPage(SDL_Renderer& renderer, const SDL_Rect& area) {
    m_page->container.beginDraw(renderer, area, [this, &renderer](const std::string& url) {
        return picture(renderer, url);
    });
    const litehtml::position clip(area.x, area.y, area.w, area.h);
    m_page->document->draw(0, area.x, area.y, &clip);
    m_page->container.endDraw();
}

// Makes the texture when the picture is first drawn. The surface is kept, so the texture can be
// made again after releaseTextures(); a picture not yet decoded gives nulls.
HtmlContainer::DrawnPicture LitehtmlWebView::picture(SDL_Renderer& renderer,
                                                     const std::string& url) {
    const auto found = m_pictures.find(url);
    if (found == m_pictures.end() || !found->second.surface) {
        return {};
    }
    Picture& picture = found->second;
    if (!picture.texture) {
        picture.texture.reset(SDL_CreateTextureFromSurface(&renderer, picture.surface.get()));
        if (picture.texture) {
            SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    return {picture.texture.get(), picture.surface.get()};
}

// Must run while the renderer lives. The surfaces and the layout stay, and with m_drawn gone the
// next draw() paints again even if nothing is stale.
void LitehtmlWebView::releaseTextures() {
    for (auto& [url, picture] : m_pictures) {
        picture.texture.reset();
    }
    m_drawn.reset();
    if (m_page) {
        m_page->container.releaseTextures();
    }
    m_textureRenderer = nullptr;
}

// True when the click falls in the box of an attached view, even with no page to receive it.
bool LitehtmlWebView::click(double stageX, double stageY) {
    const SDL_Rect area = box();
    // Rounded down, not towards zero: -0.5 becomes -1 and misses a box starting at 0, where a
    // plain cast would give 0 and hit it.
    const SDL_Point point{static_cast<int>(std::floor(stageX)),
                          static_cast<int>(std::floor(stageY))};
    if (!m_attached || !SDL_PointInRect(&point, &area)) {
        return false;
    }
    if (!hasPage()) {
        return true;
    }
    const int x = point.x - area.x;
    const int y = point.y - area.y;
    litehtml::position::vector changed;
    m_page->document->on_lbutton_down(x, y, x, y, changed);
    m_page->document->on_lbutton_up(x, y, x, y, changed);
    // litehtml lists the boxes whose look the click changed; any of them calls for a repaint, and
    // a repaint already due stays due.
    m_drawnStale = m_drawnStale || !changed.empty();
    // Followed only now: loading a page while litehtml is still inside the click would pull the
    // document from under it.
    if (const auto link = m_page->container.takeClickedLink()) {
        // The location changes and is reported for any link, even one whose scheme is not loaded
        // below.
        m_location = *link;
        reportLocation(*link);
        const std::string scheme = urlScheme(*link);
        // A web page can lead only to web pages; a file link is followed only from a page that is
        // itself a file.
        if (scheme == "http" || scheme == "https") {
            fetchPage(*link, "http,https");
        } else if (scheme == "file" && urlScheme(m_pageUrl) == "file") {
            fetchPage(*link, "file");
        }
    }
    return true;
}

void LitehtmlWebView::reportLocation(const std::string& url) {
    // The view holds the state and the event only a weak pointer to it, so a report that runs
    // after the view is destroyed does nothing.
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

// Layout, drawing and clicks share this box. Each value is rounded by itself: x 10.4 with width
// 20.4 gives 10 and 20, so the right edge is at 30 although 30.8 would round to 31.
SDL_Rect LitehtmlWebView::box() const {
    return SDL_Rect{static_cast<int>(std::lround(m_x)), static_cast<int>(std::lround(m_y)),
                    static_cast<int>(std::lround(m_width)),
                    static_cast<int>(std::lround(m_height))};
}

}  // namespace bw::platform::native

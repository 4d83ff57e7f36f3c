#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <SDL.h>

#include "platform/Device.h"
#include "platform/EventQueue.h"
#include "platform/Network.h"
#include "platform/native/net/CurlTransfers.h"
#include "platform/native/net/FontLibrary.h"
#include "platform/native/net/PageBounds.h"
#include "platform/native/net/PageLayout.h"
#include "platform/native/net/PageWorker.h"
#include "platform/native/net/Pictures.h"

namespace bw::platform::native {

/// What a web view fetches and lays out at most.
struct WebViewLimits {
    std::size_t pageBytes = 1024 * 1024;
    std::size_t imageBytes = 2 * 1024 * 1024;
    std::chrono::milliseconds timeout{5000};
    long redirects = 5;
    PageBounds page;
    int pictureSide = kMaxPictureSide;
};

/// What the web views of one network share: the fonts, the transfers and the worker thread. The
/// worker is declared last, so that it is stopped while the fonts its tasks use are still held.
struct WebViewServices {
    std::shared_ptr<FontLibrary> fonts = std::make_shared<FontLibrary>();
    std::shared_ptr<CurlTransfers> transfers = std::make_shared<CurlTransfers>();
    std::shared_ptr<PageWorker> worker = std::make_shared<PageWorker>();
};

/// A web view that fetches its page and the page's images with libcurl, lays the page out with
/// litehtml on the worker thread and draws it with SDL into its rectangle of the stage. No
/// scripts run and no style sheets of other addresses are fetched. A page that cannot be had, or
/// that costs more than its bounds, leaves the view empty and writes one line to the debug log;
/// so does a picture, leaving the rest of the page. The location changes only by the player
/// following a link, reported through the event queue; a page redirected on load keeps it.
class LitehtmlWebView final : public WebView {
public:
    /// A detached, empty view fetching and laying out with `services` and posting to `events`;
    /// `events` and `log` must outlive it. Text is set in the fonts of `fontDirectory`.
    LitehtmlWebView(EventQueue& events, DebugLog& log, WebViewServices services,
                    WebViewLimits limits = {},
                    std::filesystem::path fontDirectory = kDejaVuDirectory);
    LitehtmlWebView(const LitehtmlWebView&) = delete;
    LitehtmlWebView& operator=(const LitehtmlWebView&) = delete;
    /// Drops what is still being fetched or laid out, without waiting for it; location changes
    /// still waiting are not reported.
    ~LitehtmlWebView() override;

    /// Places the view, in stage pixels; for a new width the page is laid out again, the old
    /// layout shown until the new one is in.
    void setViewport(double x, double y, double width, double height) override;

    /// Makes `url` the location at once, without a location change, and fetches it (http:, https:
    /// or file: of a regular file); what was shown is gone until the new page is laid out.
    void loadUrl(const std::string& url) override;

    /// The address loaded last, or the link followed last; a redirect does not change it.
    [[nodiscard]] std::string location() const override { return m_location; }

    void onLocationChange(std::function<void(const std::string&)> handler) override;

    void setAttached(bool attached) override { m_attached = attached; }

    [[nodiscard]] bool attached() const override { return m_attached; }

    /// Draws the page into the view's rectangle on `renderer`, which must be set to stage
    /// coordinates; draws nothing while detached or without a page. The renderer's clip, colour and
    /// blend mode are as they were afterwards. The page is drawn once into a texture of the
    /// rectangle's size in the renderer's pixels, and again only when the page, its pictures, the
    /// rectangle's size or the renderer's scale change; each frame copies that texture pixel for
    /// pixel. Each picture and text becomes a texture once, kept until the page goes or
    /// releaseTextures().
    void draw(SDL_Renderer& renderer);

    /// How many times the page was drawn into its texture (or straight onto the renderer, where
    /// it cannot draw into a texture).
    [[nodiscard]] std::size_t pageDrawings() const { return m_pageDrawings; }

    /// Destroys every texture made for drawing, for a renderer about to go.
    void releaseTextures();

    /// A click at a point of the stage: whether it fell on the view while attached. A click on a
    /// link makes the link's address, resolved against the page, the location, reports the change
    /// once and loads it when it is a web page (a file: page only from a file: page).
    bool click(double stageX, double stageY);

    /// Whether the page or one of its images is still being fetched, decoded or laid out.
    [[nodiscard]] bool loading() const {
        return m_fetch != 0 || m_layout != 0 || !m_imageFetches.empty() || !m_decodes.empty();
    }

    /// Whether a page is laid out and shown.
    [[nodiscard]] bool hasPage() const { return m_page && m_page->document; }

    /// A reference that expires when the view is destroyed; it does not keep the view alive.
    [[nodiscard]] std::weak_ptr<LitehtmlWebView> handle() const { return m_handle; }

private:
    // What posted events reach, through a weak_ptr, for as long as the view lives.
    struct State {
        std::function<void(const std::string&)> handler;
    };
    // A picture of the page, decoded once, and its texture, made once on first drawing.
    struct Picture {
        SdlSurface surface;
        SdlTexture texture;
    };

    void fetchPage(const std::string& url, const std::string& protocols);
    void pageArrived(const std::string& url, FetchResult result);
    void layOut();
    void laidOut(std::shared_ptr<LaidOutPage> page);
    void fetchImages(const std::vector<std::string>& urls);
    void imageArrived(CurlTransfers::Id id, const std::string& url, FetchResult result);
    void decoded(PageWorker::Id id, const std::string& url,
                 std::shared_ptr<DecodedPicture> picture);
    /// Why a file: address may not be fetched, when it names no regular file.
    [[nodiscard]] std::optional<std::string> notAFile(const std::string& url) const;
    [[nodiscard]] FetchLimits fetchLimits(std::size_t bytes, const std::string& protocols) const;
    /// Draws the page into `area` of the renderer's coordinates, clipped to it.
    void drawPage(SDL_Renderer& renderer, const SDL_Rect& area);
    /// Draws the page into m_drawn at `scale` renderer pixels a stage pixel, making the texture
    /// when it is missing or of another size; false when the renderer cannot draw into one.
    bool paint(SDL_Renderer& renderer, const SDL_Rect& area, float scale);
    /// The picture of `url` with its texture on `renderer`, made on first use.
    HtmlContainer::DrawnPicture picture(SDL_Renderer& renderer, const std::string& url);
    void cancelWork();
    void reportLocation(const std::string& url);
    [[nodiscard]] SDL_Rect box() const;

    EventQueue& m_events;
    DebugLog& m_log;
    WebViewServices m_services;
    WebViewLimits m_limits;
    std::filesystem::path m_fontDirectory;
    std::string m_location;
    // The page being shown or laid out: its bytes and the address it came from at last.
    std::shared_ptr<const std::string> m_html;
    std::string m_pageUrl;
    std::shared_ptr<LaidOutPage> m_page;
    CurlTransfers::Id m_fetch = 0;
    PageWorker::Id m_layout = 0;
    std::set<CurlTransfers::Id> m_imageFetches;
    std::set<PageWorker::Id> m_decodes;
    // Every picture asked for; those decoded have theirs.
    std::map<std::string, Picture> m_pictures;
    SDL_Renderer* m_textureRenderer = nullptr;
    // The page as drawn last, in renderer pixels, and what it was drawn for; stale once the page
    // or its pictures change.
    SdlTexture m_drawn;
    int m_drawnWidth = 0;
    int m_drawnHeight = 0;
    float m_drawnScale = 0;
    bool m_drawnStale = true;
    std::size_t m_pageDrawings = 0;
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

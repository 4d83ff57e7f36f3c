/*
 * Loads pages from a loopback server and from disk into a web view, draws them with a software
 * renderer onto a surface in memory, and checks single pixels of the result. Polling the network
 * and delivering the event queue carry a load through fetching, layout and pictures until the view
 * stops loading. Clicks on links go the other way: the view's location changes at once, while the
 * handler hears of it at the next delivery. Refused pages and pictures show in the recorded log,
 * one line each. The fixture shares one server, queue, log and network among all the views of a
 * test.
 */
#include "platform/native/net/LitehtmlWebView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <sys/stat.h>

#include "platform/native/net/CurlNetwork.h"
#include "platform/native/net/LoopbackServer.h"
#include "platform/native/net/NetTestSupport.h"
#include "platform/native/net/PageTestPages.h"
#include "platform/native/sdl/SdlHandles.h"

namespace bw::platform::native {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using Response = LoopbackServer::Response;

// The three colours differ from each other and from the black the target is cleared to, so a pixel
// tells which layer was drawn there. The page and text colours must match #203040 and #ffff00 in
// bannerPage().
constexpr SDL_Color kPictureColour{250, 20, 200, 255};
constexpr SDL_Color kPageColour{32, 48, 64, 255};
constexpr SDL_Color kTextColour{255, 255, 0, 255};
// The strip covers rows 718 to 797 of the 800, which leaves rows 798 and 799 below it to show
// drawing that spills over.
constexpr int kStripTop = 718;

/// A picture of one colour, as an SVG document.
std::string picture(SDL_Color colour, int width, int height) {
    // Room for the hash sign, six hex digits and the closing null.
    char fill[8];
    std::snprintf(fill, sizeof fill, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\"><rect width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" fill=\"" + fill + "\"/></svg>";
}

/// A banner page: the picture as a link on the left, a word of text on the right.
std::string bannerPage(const std::string& pictureSrc, const std::string& link) {
    // The script would empty the body if it ran, so each test that finds the picture or the text
    // also shows that scripts are not run.
    return "<html><head><script>document.body.innerHTML = '';</script></head>"
           "<body style=\"margin:0;background-color:#203040\">"
           "<a href=\"" +
           link + "\"><img src=\"" + pictureSrc +
           "\" width=\"200\" height=\"80\"></a>"
           "<span style=\"color:#ffff00;font-size:40px;font-weight:bold\">Go go</span>"
           "</body></html>";
}

class WebViewTest : public ::testing::Test {
protected:
    // Static because the initialiser of the network member calls it. Half a second keeps the
    // hanging page short.
    static CurlNetworkSettings quick() {
        CurlNetworkSettings settings;
        settings.webView.timeout = 500ms;
        return settings;
    }

    // Each step needs the one before: the renderer draws straight into the surface's pixels, which
    // is why pixel() can read them back without a window.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(target);
        renderer.reset(SDL_CreateSoftwareRenderer(target.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        view = makeView();
    }

    void TearDown() override {
        // Released in the reverse of the order in SetUp(): the view while the renderer it drew
        // with still exists, then the renderer before the surface it draws into, and the video
        // subsystem last.
        view.reset();
        renderer.reset();
        target.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::unique_ptr<LitehtmlWebView> makeView() {
        // The network hands out its general web view type; release() passes ownership on to a
        // pointer of the concrete type. The cast holds only as long as createWebView() makes a
        // LitehtmlWebView.
        auto made = std::unique_ptr<LitehtmlWebView>(
            static_cast<LitehtmlWebView*>(network.createWebView().release()));
        made->setViewport(0, kStripTop, 480, 80);
        made->onLocationChange([this](const std::string& url) { changes.push_back(url); });
        return made;
    }

    /// Loads `url` into the attached view and waits until the page and its pictures are in.
    void load(const std::string& url) {
        view->setAttached(true);
        view->loadUrl(url);
        // A failed assertion here returns from load() only, not from the test, so the caller goes
        // on with whatever the view holds.
        ASSERT_TRUE(test::pumpUntil(network, events, [&] { return !view->loading(); }));
    }

    /// Clears the target to black and lets the view draw on it.
    void drawFrame() {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        view->draw(*renderer);
        // SDL may queue drawing commands; presenting runs those still waiting, so the surface
        // holds the frame before it is read.
        SDL_RenderPresent(renderer.get());
    }

    [[nodiscard]] SDL_Color pixel(int x, int y) const {
        // The pitch is in bytes and may include padding, so the row is found by bytes and only
        // then indexed as 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(target->pixels) + y * target->pitch;
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], target->format, &r, &g, &b, &a);
        return SDL_Color{r, g, b, a};
    }

    /// How many pixels of the whole target have `colour`.
    [[nodiscard]] int count(SDL_Color colour) const {
        int found = 0;
        for (int y = 0; y < target->h; ++y) {
            for (int x = 0; x < target->w; ++x) {
                const SDL_Color seen = pixel(x, y);
                // Each match adds one. Alpha is left out, and the three channels must be equal
                // exactly, so a pixel blended at a letter's edge is not counted.
                found += seen.r == colour.r && seen.g == colour.g && seen.b == colour.b;
            }
        }
        return found;
    }

    LoopbackServer server;
    EventQueue events;
    test::RecordingLog log;
    // Built from the queue and the log, so it has to stay declared after them.
    CurlNetwork network{events, log, quick()};
    SdlSurface target;
    SdlRenderer renderer;
    std::unique_ptr<LitehtmlWebView> view;
    std::vector<std::string> changes;
};

::testing::AssertionResult sameColour(SDL_Color seen, SDL_Color wanted) {
    if (seen.r == wanted.r && seen.g == wanted.g && seen.b == wanted.b) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the pixel is " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b) << ", not "
           << int(wanted.r) << "," << int(wanted.g) << "," << int(wanted.b);
}

TEST_F(WebViewTest, DrawsPageWithItsPictureAndTextInsideTheStrip) {
    server.route("/ad.html", Response::ok(bannerPage("pic.svg", "next.html")));
    server.route("/pic.svg", Response::ok(picture(kPictureColour, 200, 80), "image/svg+xml"));
    load(server.url("/ad.html"));
    ASSERT_TRUE(view->hasPage());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();

    drawFrame();
    // Column 100 is the middle of the 200 pixel wide picture, and 40 rows down is the middle of
    // the strip. The next check, at column 470 near the bottom, is clear of both picture and text.
    EXPECT_TRUE(sameColour(pixel(100, kStripTop + 40), kPictureColour));
    EXPECT_TRUE(sameColour(pixel(470, kStripTop + 75), kPageColour));
    EXPECT_GT(count(kTextColour), 50) << "the text is drawn in its colour";
    EXPECT_TRUE(sameColour(pixel(100, kStripTop - 1), SDL_Color{0, 0, 0, 255}))
        << "nothing is drawn outside the strip";
    // Row 799 is below the strip, which ends at row 797.
    EXPECT_TRUE(sameColour(pixel(100, 799), SDL_Color{0, 0, 0, 255}));
    EXPECT_TRUE(changes.empty()) << "the page loading itself is no location change";
}

TEST_F(WebViewTest, DrawsNothingWhileDetached) {
    server.route("/ad.html", Response::ok(bannerPage("pic.svg", "next.html")));
    server.route("/pic.svg", Response::ok(picture(kPictureColour, 200, 80), "image/svg+xml"));
    load(server.url("/ad.html"));

    view->setAttached(false);
    drawFrame();
    // All 384,000 pixels are still black.
    EXPECT_EQ(count(SDL_Color{0, 0, 0, 255}), 480 * 800);

    // Attaching again is enough to show the page; nothing is loaded a second time.
    view->setAttached(true);
    drawFrame();
    EXPECT_TRUE(sameColour(pixel(100, kStripTop + 40), kPictureColour));
}

TEST_F(WebViewTest, PageIsDrawnOnceAndAgainOnlyForAnotherSizeOrScale) {
    server.route("/ad.html", Response::ok(bannerPage("pic.svg", "next.html")));
    server.route("/pic.svg", Response::ok(picture(kPictureColour, 200, 80), "image/svg+xml"));
    load(server.url("/ad.html"));

    for (int frame = 0; frame < 3; ++frame) {
        drawFrame();
        EXPECT_TRUE(sameColour(pixel(100, kStripTop + 40), kPictureColour)) << "frame " << frame;
    }
    EXPECT_EQ(view->pageDrawings(), 1U) << "later frames copy the page drawn first";

    // The strip now covers rows 618 to 697. Row 658 therefore shows the picture, and row 758, in
    // the strip until now, is black again.
    view->setViewport(0, kStripTop - 100, 480, 80);
    drawFrame();
    EXPECT_TRUE(sameColour(pixel(100, kStripTop - 60), kPictureColour));
    EXPECT_TRUE(sameColour(pixel(100, kStripTop + 40), SDL_Color{0, 0, 0, 255}));
    EXPECT_EQ(view->pageDrawings(), 1U) << "a move is the same page copied elsewhere";

    // At half scale the strip starts at row 309 and is 240 by 40 pixels. Column 235 is then still
    // page, standing for column 470, while column 245 would be column 490 and is outside.
    SDL_RenderSetScale(renderer.get(), 0.5f, 0.5f);
    drawFrame();
    EXPECT_TRUE(sameColour(pixel(50, (kStripTop - 60) / 2), kPictureColour));
    EXPECT_TRUE(sameColour(pixel(235, (kStripTop - 100) / 2 + 37), kPageColour));
    EXPECT_TRUE(sameColour(pixel(245, (kStripTop - 100) / 2 + 20), SDL_Color{0, 0, 0, 255}))
        << "the page is drawn at the new scale, not the old one shrunk";
    EXPECT_EQ(view->pageDrawings(), 2U);
    // Put back before the next step, whose pixel positions count in full scale again.
    SDL_RenderSetScale(renderer.get(), 1, 1);

    // A new width needs a new layout, so the view is loading until that is done. The third drawing
    // follows from the changed size.
    view->setViewport(0, kStripTop, 240, 80);
    ASSERT_TRUE(test::pumpUntil(network, events, [&] { return !view->loading(); }));
    drawFrame();
    EXPECT_TRUE(sameColour(pixel(100, kStripTop + 40), kPictureColour));
    EXPECT_TRUE(sameColour(pixel(300, kStripTop + 40), SDL_Color{0, 0, 0, 255}));
    EXPECT_EQ(view->pageDrawings(), 3U);
}

TEST_F(WebViewTest, SeeThroughPageShowsWhatIsDrawnUnderIt) {
    // Only the left 100 pixels have a background; the rest of the page is transparent.
    server.route("/ad.html",
                 Response::ok("<html><body style=\"margin:0\"><div style=\"width:100px;height:"
                              "80px;background-color:#203040\"></div></body></html>"));
    load(server.url("/ad.html"));
    // Two backdrops are needed: if the kept drawing of the page had taken in the black of the
    // first frame, the green of the second would not show at column 300.
    for (const SDL_Color under : {SDL_Color{0, 0, 0, 255}, SDL_Color{0, 200, 0, 255}}) {
        SDL_SetRenderDrawColor(renderer.get(), under.r, under.g, under.b, 255);
        SDL_RenderClear(renderer.get());
        view->draw(*renderer);
        EXPECT_TRUE(sameColour(pixel(50, kStripTop + 40), kPageColour));
        EXPECT_TRUE(sameColour(pixel(300, kStripTop + 40), under));
    }
}

TEST_F(WebViewTest, DrawingLeavesTheRendererAsItWas) {
    server.route("/ad.html", Response::ok(bannerPage("pic.svg", "next.html")));
    load(server.url("/ad.html"));
    const SDL_Rect clip{0, 0, 480, 800};
    // The clip, colour and blend mode set here differ from a new renderer's defaults. A clip that
    // was dropped reads back as an empty rectangle, so the comparison below notices it even though
    // this one covers the whole target.
    SDL_RenderSetClipRect(renderer.get(), &clip);
    SDL_SetRenderDrawColor(renderer.get(), 1, 2, 3, 4);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_ADD);

    view->draw(*renderer);

    SDL_Rect after{};
    SDL_RenderGetClipRect(renderer.get(), &after);
    EXPECT_TRUE(SDL_RectEquals(&clip, &after));
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer.get(), &r, &g, &b, &a);
    EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{1, 2, 3, 4}));
    // Starts at a value other than the expected one, so a query that fails cannot pass the check.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer.get(), &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_ADD);
}

TEST_F(WebViewTest, ClickOnLinkChangesLocationBetweenTicks) {
    server.route("/ads/ad.html", Response::ok(bannerPage("pic.svg", "../more/next.html?from=ad")));
    server.route("/ads/pic.svg", Response::ok(picture(kPictureColour, 200, 80), "image/svg+xml"));
    load(server.url("/ads/ad.html"));
    // The link ../more/next.html?from=ad on /ads/ad.html goes up one folder, to /more/next.html,
    // and keeps its query.
    const std::string linked = server.url("/more/next.html?from=ad");

    EXPECT_FALSE(view->click(100, kStripTop - 10)) << "above the strip";
    // The view takes a click anywhere in its strip, link or not; the return value says that the
    // click was taken, not that a link was hit.
    EXPECT_TRUE(view->click(470, kStripTop + 40)) << "in the strip, on no link";
    events.deliver();
    EXPECT_TRUE(changes.empty());

    EXPECT_TRUE(view->click(100, kStripTop + 40));
    EXPECT_TRUE(changes.empty()) << "the change waits for the event delivery";
    // The location is new as soon as the click returns, ahead of the report that is still queued.
    EXPECT_EQ(view->location(), linked);
    events.deliver();
    EXPECT_EQ(changes, std::vector<std::string>{linked});

    ASSERT_TRUE(test::pumpUntil(network, events, [&] { return !view->loading(); }));
    // The linked page has no route, but the server records the request all the same, which is all
    // that is needed here.
    EXPECT_EQ(server.requests().back(), "/more/next.html?from=ad") << "the link is followed";
}

TEST_F(WebViewTest, DetachedViewTakesNoClick) {
    server.route("/ad.html", Response::ok(bannerPage("pic.svg", "next.html")));
    load(server.url("/ad.html"));
    view->setAttached(false);
    EXPECT_FALSE(view->click(100, kStripTop + 40));
    events.deliver();
    EXPECT_TRUE(changes.empty());
}

TEST_F(WebViewTest, LinkOfAnotherKindIsReportedNotLoaded) {
    server.route("/ad.html", Response::ok(bannerPage("pic.svg", "mailto:fan@example.com")));
    server.route("/pic.svg", Response::ok(picture(kPictureColour, 200, 80), "image/svg+xml"));
    load(server.url("/ad.html"));
    // Taken after the page and its picture have been fetched, so any request the click caused
    // would raise the number.
    const auto asked = server.requests().size();

    EXPECT_TRUE(view->click(100, kStripTop + 40));
    events.deliver();
    EXPECT_EQ(changes, std::vector<std::string>{"mailto:fan@example.com"});
    test::pumpFor(network, events, 50ms);
    EXPECT_EQ(server.requests().size(), asked);
    EXPECT_TRUE(view->hasPage()) << "the page stays";
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(WebViewTest, RedirectedPageIsThePageNotALocationChange) {
    server.route("/ad.html", Response::redirect("/moved/ad.html"));
    server.route("/moved/ad.html", Response::ok(bannerPage("pic.svg", "next.html")));
    server.route("/moved/pic.svg", Response::ok(picture(kPictureColour, 200, 80), "image/svg+xml"));
    load(server.url("/ad.html"));
    test::pumpFor(network, events, 100ms);

    EXPECT_TRUE(changes.empty()) << "a redirect is no click";
    // The view keeps the address it was asked for, although links and pictures resolve against
    // /moved/ad.html, where the page was found.
    EXPECT_EQ(view->location(), server.url("/ad.html"));
    drawFrame();
    EXPECT_TRUE(sameColour(pixel(100, kStripTop + 40), kPictureColour))
        << "the picture is found beside the page it was redirected to";

    EXPECT_TRUE(view->click(100, kStripTop + 40));
    test::pumpFor(network, events, 100ms);
    EXPECT_EQ(changes, std::vector<std::string>{server.url("/moved/next.html")})
        << "one click, one change, the link resolved against the page redirected to";
}

struct RefusedCase {
    // Each case sets up the server so that /ad.html cannot be shown. The case named NotFound does
    // so by adding no route.
    const char* name;
    std::function<void(LoopbackServer&)> serve;
};

class RefusedPage : public WebViewTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPage, LeavesTheStripEmptyWithOneLogLine) {
    GetParam().serve(server);
    const std::string url = server.url("/ad.html");
    load(url);

    EXPECT_FALSE(view->hasPage());
    // Asserted rather than expected, because front() below needs a line to be there.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines.front().find(url), std::string::npos) << log.lines.front();
    events.deliver();
    EXPECT_TRUE(changes.empty());
    drawFrame();
    EXPECT_EQ(count(SDL_Color{0, 0, 0, 255}), 480 * 800);
}

std::string pageOf(std::size_t bytes) {
    std::string page = "<html><body style=\"background-color:#203040\"><p>big</p><!--";
    // Fills the comment with x up to three bytes short, and the closing mark makes the size exact:
    // for 1,048,577 bytes it resizes to 1,048,574 and adds 3. The size must be larger than the
    // opening markup, or resizing would cut into it.
    page.resize(bytes - 3, 'x');
    return page + "-->";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RefusedPage,
    ::testing::Values(
        RefusedCase{"TooLarge",
                    [](LoopbackServer& server) {
                        // One byte over the limit of 1 MiB. PageAtTheLimitLoads has the same page
                        // one byte smaller, and the two together fix the limit exactly.
                        server.route("/ad.html", Response::ok(pageOf(1024 * 1024 + 1)));
                    }},
        RefusedCase{"TooLargeWithoutLength",
                    [](LoopbackServer& server) {
                        auto response = Response::ok(pageOf(1024 * 1024 + 1));
                        response.withoutLength = true;
                        server.route("/ad.html", response);
                    }},
        RefusedCase{"RedirectLoop",
                    [](LoopbackServer& server) {
                        // The two addresses redirect to each other, so the loop is never a page
                        // redirecting to itself.
                        server.route("/ad.html", Response::redirect("/again.html"));
                        server.route("/again.html", Response::redirect("/ad.html"));
                    }},
        RefusedCase{"RedirectToALocalFile",
                    [](LoopbackServer& server) {
                        // A page from the web must not lead the view to a file of this machine,
                        // though file addresses do load when asked for directly.
                        server.route("/ad.html", Response::redirect("file:///etc/hostname"));
                    }},
        RefusedCase{"NotFound", [](LoopbackServer&) {}},
        // Pages of a few kilobytes that once stood the window still for minutes (a hard rule
        // over 300 nested elements), for seconds (10,000 nested) or overflowed its stack (20,000).
        RefusedCase{"HardRuleOverThreeHundredNested",
                    [](LoopbackServer& server) {
                        server.route("/ad.html", Response::ok(test::nestedDivs(
                                                     300, "span div div div div {color:red}")));
                    }},
        RefusedCase{"HardRuleWithinTheDepth",
                    [](LoopbackServer& server) {
                        // Far fewer levels than the case of 300, but six nested div parts in the
                        // rule instead of four. The depth alone does not decide whether a page is
                        // refused.
                        server.route("/ad.html", Response::ok(test::nestedDivs(
                                                     60, "span div div div div div div {x:y}")));
                    }},
        RefusedCase{"TenThousandNested",
                    [](LoopbackServer& server) {
                        server.route("/ad.html", Response::ok(test::nestedDivs(10000)));
                    }},
        RefusedCase{"TwentyThousandNested",
                    [](LoopbackServer& server) {
                        server.route("/ad.html", Response::ok(test::nestedDivs(20000)));
                    }},
        RefusedCase{"HangingPastTheTimeOut",
                    [](LoopbackServer& server) { server.route("/ad.html", Response::hanging()); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WebViewTest, PageAtTheLimitLoads) {
    server.route("/ad.html", Response::ok(pageOf(1024 * 1024)));
    load(server.url("/ad.html"));
    EXPECT_TRUE(view->hasPage());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(WebViewTest, RefusedPictureLeavesTheRestOfThePage) {
    struct Case {
        const char* name;
        Response picture;
        bool drawn;
    };
    auto padded = [](std::size_t bytes) {
        std::string svg = picture(kPictureColour, 200, 80) + "<!--";
        // Padded in the same way as pageOf(), so the picture stays a valid SVG of exactly the size
        // asked for.
        svg.resize(bytes - 3, 'x');
        return Response::ok(svg + "-->", "image/svg+xml");
    };
    // The limits are tried from both sides: 2 MiB and one byte more, 2048 pixels a side and one
    // more. The cases of 60,000 are about the size a picture declares, not the bytes it takes.
    const std::vector<Case> cases = {
        {"at the limit", padded(2 * 1024 * 1024), true},
        {"too large", padded(2 * 1024 * 1024 + 1), false},
        {"no picture", Response::ok("<p>not a picture</p>", "image/svg+xml"), false},
        {"at the side limit", Response::ok(test::pngOf(2048, 80, kPictureColour), "image/png"),
         true},
        {"a pixel wider", Response::ok(test::pngOf(2049, 80, kPictureColour), "image/png"), false},
        {"declaring 60000 a side", Response::ok(test::pngDeclaring(60000, 60000), "image/png"),
         false},
        {"declaring 60000 tall",
         Response::ok(test::svgWith("width=\"200\" height=\"60000\""), "image/svg+xml"), false},
        {"missing", Response::withStatus(404), false},
    };
    server.route("/ad.html", Response::ok(bannerPage("pic.svg", "next.html")));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [name, response, drawn] = cases[i];
        SCOPED_TRACE(name);
        // The log gathers over the whole test, so it is emptied to count the lines of this case
        // alone.
        log.lines.clear();
        server.route("/pic.svg", response);
        // The number in the query gives each case a page address of its own.
        load(server.url("/ad.html?case=") + std::to_string(i));
        drawFrame();
        // Red alone tells them apart: 250 in the picture against 32 in the page's background.
        EXPECT_EQ(pixel(100, kStripTop + 40).r == kPictureColour.r, drawn);
        // A refused picture costs one log line; a drawn one leaves the log empty.
        EXPECT_EQ(log.lines.size(), drawn ? 0u : 1u);
        EXPECT_GT(count(kTextColour), 0) << "the text is still drawn";
    }
}

TEST_F(WebViewTest, WebPageShowsNoPictureOfThisMachine) {
    const auto folder = std::filesystem::temp_directory_path() / "bouncewick-webview-local";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "pic.svg") << picture(kPictureColour, 200, 80);
    server.route("/ad.html",
                 Response::ok(bannerPage("file://" + (folder / "pic.svg").string(), "x")));

    load(server.url("/ad.html"));
    drawFrame();
    // The picture exists and could be drawn, so its absence comes from the page being a web page.
    // FilePageLoadsFromDiskWithItsPictureAndLinks shows a file page drawing such a picture.
    EXPECT_EQ(count(kPictureColour), 0);
    EXPECT_EQ(log.lines.size(), 1u);
    std::filesystem::remove_all(folder);
}

TEST_F(WebViewTest, FilePageLoadsFromDiskWithItsPictureAndLinks) {
    const auto folder = std::filesystem::temp_directory_path() / "bouncewick-webview site";
    std::filesystem::create_directories(folder / "ads");
    std::ofstream(folder / "ads" / "ad.html") << bannerPage("pic.svg", "../other.html");
    std::ofstream(folder / "ads" / "pic.svg") << picture(kPictureColour, 200, 80);
    std::ofstream(folder / "big.html") << pageOf(1024 * 1024 + 1);
    std::string root = "file://" + folder.string();
    // The folder's name has a space, which an address must write as %20. The view has to decode it
    // to find the files, yet keep it in the link it reports below.
    root.replace(root.find(' '), 1, "%20");

    load(root + "/ads/ad.html");
    drawFrame();
    EXPECT_TRUE(sameColour(pixel(100, kStripTop + 40), kPictureColour));
    EXPECT_TRUE(view->click(100, kStripTop + 40));
    events.deliver();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front(), root + "/other.html");

    // Following the link to other.html, which was never written, may have logged a line by now;
    // only those of the large page are to be counted.
    log.lines.clear();
    load(root + "/big.html");
    EXPECT_FALSE(view->hasPage());
    EXPECT_EQ(log.lines.size(), 1u);
    std::filesystem::remove_all(folder);
}

TEST_F(WebViewTest, FileThatIsNoRegularFileIsRefusedBeforeItIsRead) {
    const auto folder = std::filesystem::temp_directory_path() / "bouncewick-webview-fifo";
    // Anything left by a run that broke off has to go first, since mkfifo fails when its path
    // already exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Opening a FIFO with no writer would wait for one for ever.
    ASSERT_EQ(mkfifo((folder / "ad.html").c_str(), 0600), 0);
    // The second FIFO stands in for a picture, so that the check on pictures is tried as well as
    // the one on pages.
    ASSERT_EQ(mkfifo((folder / "pic.svg").c_str(), 0600), 0);
    std::ofstream(folder / "page.html") << bannerPage("pic.svg", "other.html");
    const std::string root = "file://" + folder.string();

    load(root + "/ad.html");
    EXPECT_FALSE(view->hasPage());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines.front().find("not a regular file"), std::string::npos) << log.lines[0];

    log.lines.clear();
    // This page is a regular file and loads; only its picture is a FIFO. The one log line must
    // name the picture, not the page.
    load(root + "/page.html");
    ASSERT_TRUE(view->hasPage());
    ASSERT_EQ(log.lines.size(), 1u) << "the picture";
    EXPECT_NE(log.lines.front().find(root + "/pic.svg"), std::string::npos) << log.lines[0];
    drawFrame();
    EXPECT_GT(count(kTextColour), 0) << "the rest of the page is drawn";

    log.lines.clear();
    // A reachability probe accepts an existing folder, but the view has no page to show for one.
    load("file://" + folder.string());
    EXPECT_FALSE(view->hasPage()) << "nor a folder";
    EXPECT_EQ(log.lines.size(), 1u);

    log.lines.clear();
    load(root + "/missing.html");
    EXPECT_FALSE(view->hasPage());
    ASSERT_EQ(log.lines.size(), 1u);
    // Here npos is the wanted result: the message must not contain the words used for a FIFO.
    EXPECT_EQ(log.lines.front().find("not a regular file"), std::string::npos)
        << "a missing file is told as missing: " << log.lines.front();
    std::filesystem::remove_all(folder);
}

TEST_F(WebViewTest, NewWidthIsLaidOutWhileTheOldLayoutStaysShown) {
    server.route("/ad.html", Response::ok(bannerPage("pic.svg", "next.html")));
    server.route("/pic.svg", Response::ok(picture(kPictureColour, 200, 80), "image/svg+xml"));
    load(server.url("/ad.html"));
    // Compared at the end to show that the new layout is made from the page and picture already
    // fetched.
    const auto asked = server.requests().size();

    view->setViewport(0, kStripTop, 240, 80);
    EXPECT_TRUE(view->hasPage()) << "the old layout is drawn meanwhile";
    // Checked before any polling: setViewport() itself starts the layout, and the old one stays
    // until the new one is ready.
    EXPECT_TRUE(view->loading());
    ASSERT_TRUE(test::pumpUntil(network, events, [&] { return !view->loading(); }));
    drawFrame();
    EXPECT_TRUE(sameColour(pixel(100, kStripTop + 40), kPictureColour));
    EXPECT_TRUE(sameColour(pixel(300, kStripTop + 40), SDL_Color{0, 0, 0, 255}))
        << "the page now ends at its new width";
    EXPECT_EQ(server.requests().size(), asked) << "nothing is fetched again";
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(WebViewTest, ViewDestroyedWhileItsPageIsLaidOutStaysQuiet) {
    std::string words;
    // 200 KiB of words is well inside the 1 MiB limit but makes for a long layout, which gives the
    // test time to destroy the view in the middle of it.
    while (words.size() < 200 * 1024) {
        words += "word ";
    }
    server.route("/ad.html", Response::ok(test::pageWith("", "<p>" + words + "</p>")));
    view->setAttached(true);
    view->loadUrl(server.url("/ad.html"));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // load() is of no use here, as it waits for the layout to finish. This loop stops once the
    // server has seen the request.
    while (server.requests().empty() && std::chrono::steady_clock::now() < deadline) {
        network.poll();
    }
    // Time for the answer to arrive and the layout to begin.
    test::pumpFor(network, events, 20ms);

    view.reset();
    // Whatever the layout brings back now finds its view gone, and must neither use it nor write
    // to the log.
    test::pumpFor(network, events, 50ms);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(WebViewTest, ViewDestroyedWhileLoadingOrWithAChangeWaitingStaysQuiet) {
    server.route("/ad.html", Response::ok(bannerPage("pic.svg", "next.html")));
    server.route("/pic.svg", Response::ok(picture(kPictureColour, 200, 80), "image/svg+xml"));
    server.route("/slow.html", Response::hanging());
    load(server.url("/ad.html"));
    // Leaves a location change in the queue. Nothing is delivered between here and the view's end,
    // so the change is still waiting then.
    EXPECT_TRUE(view->click(100, kStripTop + 40));
    view->loadUrl(server.url("/slow.html"));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The first page has already been requested, so back() has an entry to read. The loop polls
    // without delivering, because a delivery would report the change too early.
    while (server.requests().back() != "/slow.html" &&
           std::chrono::steady_clock::now() < deadline) {
        network.poll();
    }

    view.reset();
    test::pumpFor(network, events, 100ms);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(WebViewTest, HandlerMayDestroyItsView) {
    server.route("/ad.html", Response::ok(bannerPage("pic.svg", "next.html")));
    load(server.url("/ad.html"));
    // Replaces the handler from makeView(). The view is destroyed inside its own callback, so
    // after the call the delivery must not touch it again.
    view->onLocationChange([this](const std::string&) { view.reset(); });
    EXPECT_TRUE(view->click(100, kStripTop + 40));
    events.deliver();
    EXPECT_EQ(view, nullptr);
    // The clicked link would be loaded next; this gives any such work the chance to run without
    // its view.
    test::pumpFor(network, events, 50ms);
}

TEST_F(WebViewTest, NetworkDrawsAndOffersClicksToItsLiveViews) {
    server.route("/ad.html", Response::ok(bannerPage("pic.svg", "next.html")));
    server.route("/pic.svg", Response::ok(picture(kPictureColour, 200, 80), "image/svg+xml"));
    load(server.url("/ad.html"));
    auto other = makeView();
    // The views are listed in the order they were made, and the second is listed although it has
    // loaded no page.
    EXPECT_EQ(network.liveWebViews(), (std::vector<LitehtmlWebView*>{view.get(), other.get()}));

    SDL_RenderClear(renderer.get());
    // Draws through the network instead of calling the view, so the picture appears only if the
    // network passes the renderer on.
    network.draw(*renderer);
    SDL_RenderPresent(renderer.get());
    EXPECT_TRUE(sameColour(pixel(100, kStripTop + 40), kPictureColour));
    EXPECT_TRUE(network.click(100, kStripTop + 40));
    // Row 100 is far above the strip, so no view takes the click and the network says so.
    EXPECT_FALSE(network.click(100, 100));

    other.reset();
    // A destroyed view leaves the list by itself, so that the network does not draw it or offer it
    // clicks.
    EXPECT_EQ(network.liveWebViews(), std::vector<LitehtmlWebView*>{view.get()});
}

class HouseAdvertPage : public WebViewTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HouseAdvertPage, LoadsFromTheShippedSiteWithItsPictureAndAWebLink) {
    // The parameter starts with a slash and is the page's path below the site folder of the
    // assets.
    const std::string url = std::string("file://") + BW_ASSETS_DIR + "/site" + GetParam();
    load(url);
    ASSERT_TRUE(view->hasPage());
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    drawFrame();
    // The strip has 38,400 pixels. Fewer than 350,400 black ones on the whole target means that
    // more than 33,600 were painted, the equivalent of 70 of its 80 rows.
    EXPECT_LT(count(SDL_Color{0, 0, 0, 255}), 480 * 800 - 480 * 70) << "the strip is filled";

    // The middle of the strip must be on a link, which the pages have to keep to when their layout
    // changes.
    EXPECT_TRUE(view->click(240, kStripTop + 40));
    events.deliver();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front().rfind("https://", 0), 0u) << changes.front();
}

INSTANTIATE_TEST_SUITE_P(Site, HouseAdvertPage,
                         ::testing::Values("/mossgrave/mobile.html", "/titles/Bouncewick.html"));

}  // namespace
}  // namespace bw::platform::native

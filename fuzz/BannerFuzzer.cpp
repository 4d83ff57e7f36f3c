// A web page's bytes through the banner's layout: measured against the page bounds, laid out by
// litehtml in the 480×80 strip, drawn with SDL's software renderer and clicked at a few points, as
// the banner does with whatever the maker's site sends. Nothing may crash or take long; a clicked
// link is only ever an address.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>
#include <litehtml/litehtml.h>

#include "platform/native/net/FontLibrary.h"
#include "platform/native/net/PageLayout.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 80;

struct Canvas {
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<bw::platform::native::FontLibrary> fonts =
        std::make_shared<bw::platform::native::FontLibrary>();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Canvas canvas;
    bw::platform::native::PageSource source;
    source.html = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
    source.url = "https://www.example.com/titles/Bouncewick.html";
    source.width = kWidth;
    source.height = kHeight;
    source.fonts = canvas.fonts;
    const auto page = bw::platform::native::layOutPage(source);
    if (!page->document) {
        return 0;
    }
    const SDL_Rect area{0, 0, kWidth, kHeight};
    page->container.beginDraw(*canvas.renderer, area);
    const litehtml::position clip(0, 0, kWidth, kHeight);
    page->document->draw(0, 0, 0, &clip);
    page->container.endDraw();
    for (const SDL_Point point : {SDL_Point{10, 10}, SDL_Point{240, 40}, SDL_Point{470, 70}}) {
        litehtml::position::vector changed;
        page->document->on_lbutton_down(point.x, point.y, point.x, point.y, changed);
        page->document->on_lbutton_up(point.x, point.y, point.x, point.y, changed);
    }
    static_cast<void>(page->container.takeClickedLink());
    page->container.releaseTextures();
    return 0;
}

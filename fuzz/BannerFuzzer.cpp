// A web page's bytes through the banner's litehtml container: the page is laid out in the 480×80
// strip, drawn with SDL's software renderer and clicked at a few points, as the banner does with
// whatever the maker's site sends. Nothing may crash; a clicked link is only ever an address.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>
#include <litehtml/litehtml.h>

#include "platform/native/net/HtmlContainer.h"
#include "platform/native/net/MasterStyle.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 80;

struct Canvas {
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        context.load_master_stylesheet(bw::platform::native::masterStyleSheet());
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    litehtml::context context;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Canvas canvas;
    const std::string page(reinterpret_cast<const char*>(data), size);
    bw::platform::native::HtmlContainer container;
    container.setPageUrl("https://www.example.com/titles/Bouncewick.html");
    container.setClientSize(kWidth, kHeight);
    const auto document =
        litehtml::document::createFromUTF8(page.c_str(), &container, &canvas.context);
    if (!document) {
        return 0;
    }
    document->render(kWidth);
    const SDL_Rect area{0, 0, kWidth, kHeight};
    container.beginDraw(*canvas.renderer, area);
    const litehtml::position clip(0, 0, kWidth, kHeight);
    document->draw(0, 0, 0, &clip);
    container.endDraw();
    for (const SDL_Point point : {SDL_Point{10, 10}, SDL_Point{240, 40}, SDL_Point{470, 70}}) {
        litehtml::position::vector changed;
        document->on_lbutton_down(point.x, point.y, point.x, point.y, changed);
        document->on_lbutton_up(point.x, point.y, point.x, point.y, changed);
    }
    static_cast<void>(container.takeClickedLink());
    static_cast<void>(container.takeImageRequests());
    return 0;
}

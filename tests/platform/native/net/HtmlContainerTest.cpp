#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <litehtml/litehtml.h>

#include "platform/native/net/PageLayout.h"
#include "platform/native/sdl/SdlHandles.h"

namespace bw::platform::native {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 80;

struct FuzzedCase {
    const char* file;
    /// Whether the page is over the bounds, and so never reaches litehtml.
    bool refused;
};

// Pages the banner's fuzzer found faults with, laid out and drawn in the 480×80 strip as the
// fuzzer does: each is refused or draws without a fault (the sanitizers watch) and nothing outside
// the strip.
class FuzzedPageTest : public ::testing::TestWithParam<FuzzedCase> {};

TEST_P(FuzzedPageTest, IsRefusedOrDrawsInsideTheStripWithoutAFault) {
    std::ifstream file(
        std::filesystem::path(BW_TEST_DATA_DIR) / "fuzzed" / "banner" / GetParam().file,
        std::ios::binary);
    ASSERT_TRUE(file) << GetParam().file;
    PageSource source;
    source.html = std::make_shared<const std::string>(std::istreambuf_iterator<char>(file),
                                                      std::istreambuf_iterator<char>());
    source.url = "https://www.example.com/titles/Bouncewick.html";
    source.width = kWidth;
    source.height = kHeight;
    const auto page = layOutPage(source);
    ASSERT_EQ(page->document == nullptr, GetParam().refused) << page->error;
    if (!page->document) {
        return;
    }
    SdlSurface target(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight + 2, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(target);
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    page->container.beginDraw(*renderer, SDL_Rect{0, 0, kWidth, kHeight});
    const litehtml::position clip(0, 0, kWidth, kHeight);
    page->document->draw(0, 0, 0, &clip);
    page->container.endDraw();
    page->container.releaseTextures();
    const auto* below = static_cast<const Uint32*>(target->pixels) + kHeight * target->w;
    for (int x = 0; x < kWidth; ++x) {
        ASSERT_EQ(below[x], 0U) << "drawn below the strip at " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Found, FuzzedPageTest,
    ::testing::Values(
        // Styles broken up by the fuzzer put a list item's marker beyond what a position's sums
        // hold.
        FuzzedCase{"list-marker-overflow.html", false},
        // A rule whose matching backtracks over 300 nested elements: minutes of layout.
        FuzzedCase{"hard-rule-over-300-nested.html", true},
        // Nested deep enough to overflow the stack of litehtml's node creation; it also starts the
        // fuzzer's inputs at a size of hundreds of kilobytes.
        FuzzedCase{"twenty-thousand-nested.html", true}),
    [](const auto& test) {
        std::string name = test.param.file;
        name = name.substr(0, name.find('.'));
        std::erase(name, '-');
        return name;
    });

// A text larger than a picture may be is left undrawn rather than rasterised: a word of a megabyte
// or a letter of a huge font took gigabytes and stood the window still.
TEST(HtmlContainerTest, DrawsNoTextLargerThanAPictureMayBe) {
    struct Case {
        const char* name;
        std::string text;
        int pixels;
        bool drawn;
    };
    const Case cases[] = {
        {"an ordinary word", "Play", 40, true},
        {"a letter of 3000 pixels", "W", 3000, false},
        {"a word of 5000 letters", std::string(5000, 'W'), 16, false},
    };
    SdlSurface target(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(target);
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageSource source;
        source.html = std::make_shared<const std::string>(
            "<p style=\"margin:0;line-height:80px;color:#ffff00;font-size:" +
            std::to_string(c.pixels) + "px\">" + c.text + "</p>");
        source.width = kWidth;
        source.height = kHeight;
        const auto page = layOutPage(source);
        ASSERT_TRUE(page->document) << page->error;
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        page->container.beginDraw(*renderer, SDL_Rect{0, 0, kWidth, kHeight});
        const litehtml::position clip(0, 0, kWidth, kHeight);
        page->document->draw(0, 0, 0, &clip);
        page->container.endDraw();
        page->container.releaseTextures();
        int yellow = 0;
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(target->pixels) + y * target->pitch);
            for (int x = 0; x < kWidth; ++x) {
                Uint8 r = 0, g = 0, b = 0;
                SDL_GetRGB(row[x], target->format, &r, &g, &b);
                yellow += r > 200 && g > 200 && b < 50;
            }
        }
        EXPECT_EQ(yellow > 0, c.drawn) << yellow << " pixels of the text";
    }
}

// A small picture repeated is drawn as sheets of itself: the pattern is the same as tile by tile,
// from the picture's position, over every pixel of the box.
TEST(HtmlContainerTest, RepeatedSmallPictureKeepsItsPattern) {
    SdlSurface target(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(target);
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    // Two pixels, red then blue.
    SdlSurface picture(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(picture);
    auto* pixels = static_cast<Uint32*>(picture->pixels);
    pixels[0] = SDL_MapRGBA(picture->format, 255, 0, 0, 255);
    pixels[1] = SDL_MapRGBA(picture->format, 0, 0, 255, 255);
    SdlTexture texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
    ASSERT_TRUE(texture);

    PageSource source;
    source.url = "https://www.example.com/ad.html";
    source.html = std::make_shared<const std::string>(
        "<body style=\"margin:0\">"
        "<div style=\"height:80px;background-image:url(p.png);"
        "background-position:1px 0\"><div style=\"height:80px;background-image:url(p.png);"
        "background-repeat:repeat-x;background-position:1px 0\"></div></div></body>");
    source.width = kWidth;
    source.height = kHeight;
    source.pictures["https://www.example.com/p.png"] = PictureSize{2, 1};
    const auto page = layOutPage(source);
    ASSERT_TRUE(page->document) << page->error;
    page->container.beginDraw(*renderer, SDL_Rect{0, 0, kWidth, kHeight}, [&](const std::string&) {
        return HtmlContainer::DrawnPicture{texture.get(), picture.get()};
    });
    const litehtml::position clip(0, 0, kWidth, kHeight);
    page->document->draw(0, 0, 0, &clip);
    page->container.endDraw();
    page->container.releaseTextures();

    for (const int y : {0, 1, 40, kHeight - 1}) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(target->pixels) + y * target->pitch);
        for (int x = 0; x < kWidth; ++x) {
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(row[x], target->format, &r, &g, &b);
            const bool red = x % 2 == 1;
            ASSERT_EQ(std::vector<int>({r, g, b}),
                      std::vector<int>({red ? 255 : 0, 0, red ? 0 : 255}))
                << "at " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace bw::platform::native

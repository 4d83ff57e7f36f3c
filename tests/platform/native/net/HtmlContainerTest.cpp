#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <SDL.h>
#include <litehtml/litehtml.h>

#include "platform/native/net/HtmlContainer.h"
#include "platform/native/net/MasterStyle.h"
#include "platform/native/sdl/SdlHandles.h"

namespace bw::platform::native {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 80;

// Pages the banner's fuzzer found faults with, laid out and drawn in the 480×80 strip as the
// fuzzer does: each draws without a fault (the sanitizers watch) and nothing outside the strip.
class FuzzedPageTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FuzzedPageTest, DrawsInsideTheStripWithoutAFault) {
    std::ifstream file(std::filesystem::path(BW_TEST_DATA_DIR) / "fuzzed" / "banner" / GetParam(),
                       std::ios::binary);
    ASSERT_TRUE(file) << GetParam();
    const std::string page((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    SdlSurface target(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight + 2, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(target);
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    litehtml::context context;
    context.load_master_stylesheet(masterStyleSheet());
    HtmlContainer container;
    container.setPageUrl("https://www.example.com/titles/Bouncewick.html");
    container.setClientSize(kWidth, kHeight);
    const auto document = litehtml::document::createFromUTF8(page.c_str(), &container, &context);
    ASSERT_TRUE(document);
    document->render(kWidth);
    container.beginDraw(*renderer, SDL_Rect{0, 0, kWidth, kHeight});
    const litehtml::position clip(0, 0, kWidth, kHeight);
    document->draw(0, 0, 0, &clip);
    container.endDraw();
    const auto* below = static_cast<const Uint32*>(target->pixels) + kHeight * target->w;
    for (int x = 0; x < kWidth; ++x) {
        ASSERT_EQ(below[x], 0U) << "drawn below the strip at " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Found, FuzzedPageTest,
                         // Styles broken up by the fuzzer put a list item's marker beyond what a
                         // position's sums hold.
                         ::testing::Values("list-marker-overflow.html"));

}  // namespace
}  // namespace bw::platform::native

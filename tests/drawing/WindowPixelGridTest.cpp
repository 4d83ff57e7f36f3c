/*
 * Checks that onPixels puts a texture on whole window pixels. Each Copy case sizes a surface as
 * the window, lets SDL letterbox the stage in it, and draws a texture into the rectangle onPixels
 * gives for a box in stage units. Counting the texture's colours in the surface then tells a
 * pixel-for-pixel copy from a stretched one. Boxes up to a pixel off the texture's size must land
 * unstretched and one two pixels short must not, while the corner's position is checked for both.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <SDL.h>

#include "drawing/PixelGrid.h"
#include "platform/StageSize.h"
#include "platform/native/sdl/SdlHandles.h"
#include "runtime/Rect.h"

namespace bw::drawing {
namespace {

using platform::native::SdlRenderer;
using platform::native::SdlSurface;
using platform::native::SdlTexture;

// The colours are opaque and differ from each other and from the black background, so a lost or
// doubled edge row or column shows in the counts.
constexpr Uint32 kBody = 0xFFC03020;
constexpr Uint32 kLastRow = 0xFF20C030;
constexpr Uint32 kLastColumn = 0xFF3020C0;

struct Copy {
    const char* name;
    /// The window's size: the stage letterboxed in it gives the scale.
    int windowWidth;
    int windowHeight;
    int textureWidth;
    int textureHeight;
    /// How far the box, in window pixels, is from the texture's size.
    int moreWide;
    int moreHigh;
    // The box's corner in stage units, often fractional so that rounding to a pixel matters.
    double left;
    double top;
    /// Whether the texture lands pixel for pixel.
    bool unstretched;
};

// GoogleTest builds the test names from this, so a case's name must be unique and hold no spaces.
std::string show(const ::testing::TestParamInfo<Copy>& test) {
    return test.param.name;
}

class PixelGridTest : public ::testing::TestWithParam<Copy> {};

/// Copies a texture whose last row and column have colours of their own into a box of the stage,
/// through onPixels, with SDL's software renderer letterboxing the stage as the window does.
TEST_P(PixelGridTest, CopyWithinAPixelOfTheTexturesSizeIsPixelForPixel) {
    const Copy& copy = GetParam();
    SdlSurface target(SDL_CreateRGBSurfaceWithFormat(0, copy.windowWidth, copy.windowHeight, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    SDL_RenderSetLogicalSize(renderer.get(), platform::kStageWidth, platform::kStageHeight);
    float scale = 0;
    // Letterboxing scales both axes alike, so the horizontal scale is enough. With a stage of 480
    // by 800, a window of 1080 by 1800 gives 2.25.
    SDL_RenderGetScale(renderer.get(), &scale, nullptr);

    SdlSurface picture(SDL_CreateRGBSurfaceWithFormat(0, copy.textureWidth, copy.textureHeight, 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(picture.get(), nullptr, kBody);
    const SDL_Rect row{0, copy.textureHeight - 1, copy.textureWidth, 1};
    SDL_FillRect(picture.get(), &row, kLastRow);
    const SDL_Rect column{copy.textureWidth - 1, 0, 1, copy.textureHeight};
    // Filled after the row, so the shared corner pixel has the column's colour. That is why the
    // row counts one pixel less than the width below: a 30 by 30 texture has 841 body, 29 row and
    // 30 column pixels.
    SDL_FillRect(picture.get(), &column, kLastColumn);
    SdlTexture texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
    // Without blending the texture's pixels replace the target's, so colours can be compared
    // exactly.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);

    // Dividing by the scale turns window pixels into stage units: 216 pixels at 2.25 make a box 96
    // wide.
    const runtime::Rect box = runtime::Rect::fromSize(
        copy.left, copy.top, static_cast<double>(copy.textureWidth + copy.moreWide) / scale,
        static_cast<double>(copy.textureHeight + copy.moreHigh) / scale);
    const SDL_FRect drawn = onPixels(box, scale, copy.textureWidth, copy.textureHeight);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    SDL_RenderCopyF(renderer.get(), texture.get(), nullptr, &drawn);
    SDL_RenderPresent(renderer.get());

    int body = 0;
    int lastRow = 0;
    int lastColumn = 0;
    for (int y = 0; y < target->h; ++y) {
        const auto* pixels = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(target->pixels) + y * target->pitch);
        for (int x = 0; x < target->w; ++x) {
            body += pixels[x] == kBody;
            lastRow += pixels[x] == kLastRow;
            lastColumn += pixels[x] == kLastColumn;
        }
    }
    if (copy.unstretched) {
        EXPECT_EQ(body, (copy.textureWidth - 1) * (copy.textureHeight - 1));
        EXPECT_EQ(lastRow, copy.textureWidth - 1);
        EXPECT_EQ(lastColumn, copy.textureHeight);
    } else {
        // A box of 216 by 48 covers about 10368 pixels, not the texture's 10800.
        EXPECT_NE(body + lastRow + lastColumn, copy.textureWidth * copy.textureHeight)
            << "a box two pixels off is the box, stretched into";
    }
    // The box's corner lands on the pixel nearest to it.
    int found = -1;
    // The second term is the empty band above the stage, which is 0 where the stage fills the
    // window's height.
    const int top = static_cast<int>(std::lround(copy.top * scale)) +
                    static_cast<int>(std::lround(
                        (platform::kStageHeight * scale - static_cast<float>(target->h)) / -2));
    const auto* row0 = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) +
                                                       top * target->pitch);
    // The texture's top row starts with the body colour, so the first such pixel is its left edge;
    // -1 remains if there is none.
    for (int x = 0; x < target->w && found < 0; ++x) {
        found = row0[x] == kBody ? x : -1;
    }
    // With a stage 480 wide in a 1920 by 1080 window the scale is 1.35 and the side band (1920 -
    // 648) / 2 = 636; a left of 45.5 adds 61, so the copy starts at 697.
    const int viewportLeft = static_cast<int>(
        std::lround((static_cast<float>(target->w) - platform::kStageWidth * scale) / 2));
    EXPECT_EQ(found, viewportLeft + static_cast<int>(std::lround(copy.left * scale)));
}

INSTANTIATE_TEST_SUITE_P(
    Copies, PixelGridTest,
    ::testing::Values(
        Copy{"APixelShortAt1080x1800", 1080, 1800, 216, 50, 0, -1, 20.4, 300.3, true},
        Copy{"APixelNarrowerAt1080x1800", 1080, 1800, 68, 68, -1, 0, 101.1, 10.7, true},
        Copy{"APixelLargerAt648x1080", 648, 1080, 100, 40, 1, 1, 0.2, 600.6, true},
        Copy{"ExactAt480x800", 480, 800, 30, 30, 0, 0, 7, 9, true},
        Copy{"ExactInALetterbox", 1920, 1080, 33, 17, 0, 0, 45.5, 12.25, true},
        Copy{"MixedAt1200x2000", 1200, 2000, 33, 17, -1, 1, 45.5, 12.25, true},
        Copy{"TwoPixelsShortIsStretched", 1080, 1800, 216, 50, 0, -2, 20.4, 300.3, false}),
    show);

}  // namespace
}  // namespace bw::drawing

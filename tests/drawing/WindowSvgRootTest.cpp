/*
 * Checks how SvgRoot reads the size in an SVG's root tag and cuts horizontal strips from the
 * picture. One table of roots drives two tests, one for the size that read gives and one for
 * sized, whose positive answers are tried on SDL_image's rasteriser. The strip tests look first at
 * the rewritten text and then at pixels, where strips drawn one by one must match the same rows of
 * the picture drawn whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "drawing/SvgRoot.h"
#include "platform/native/sdl/SdlHandles.h"

namespace bw::drawing {
namespace {

using platform::native::SdlSurface;

struct RootCase {
    const char* name;
    const char* svg;
    /// The size read, or 0 when the root cannot be read.
    double width;
    double height;
    /// Whether the rasteriser finds a size for it.
    bool sized;
};

class SvgRootReadTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(SvgRootReadTest, ReadsTheSizeOnlyWhenItIsPlain) {
    const auto root = SvgRoot::read(GetParam().svg);
    // A width of 0 in the table means that read must refuse the root, whatever `sized` says.
    if (GetParam().width == 0) {
        EXPECT_FALSE(root.has_value());
        return;
    }
    ASSERT_TRUE(root.has_value());
    EXPECT_DOUBLE_EQ(root->width(), GetParam().width);
    EXPECT_DOUBLE_EQ(root->height(), GetParam().height);
}

/// What is found sized the rasteriser draws (it also draws some that are not: a root without a
/// size at the bounds of its shapes).
TEST_P(SvgRootReadTest, FindsASizeWhereTheRasteriserDoes) {
    const std::string svg = GetParam().svg;
    EXPECT_EQ(SvgRoot::sized(svg), GetParam().sized);
    if (GetParam().sized) {
        // SDL reads the string's memory in place, so `svg` has to outlive the source.
        SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        // The 16 by 16 is just a small size to ask for; only whether a surface comes back matters.
        const SdlSurface surface(IMG_LoadSizedSVG_RW(source, 16, 16));
        // The loader leaves the source open, so it is closed here.
        SDL_RWclose(source);
        EXPECT_TRUE(surface) << IMG_GetError();
    }
}

// The roots fall into three groups: read and sized, sized but not read, and neither. In the middle
// group the rasteriser can work out a size but read finds it not plain enough, as with "units" or
// "self_closing". A percentage belongs there only beside a view box; without one, as in "percent",
// there is nothing to take it of.
INSTANTIATE_TEST_SUITE_P(
    Roots, SvgRootReadTest,
    ::testing::Values(
        RootCase{
            "plain",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="800" viewBox="0 0 480 800"></svg>)",
            480, 800, true},
        RootCase{"pixels_single_quotes_no_view_box",
                 R"(<?xml version="1.0"?><svg width='12.5px' height='40'><rect/></svg>)", 12.5, 40,
                 true},
        RootCase{"view_box_with_commas",
                 R"(<svg width="10" height="20" viewBox="-5,-5,10,20"></svg>)", 10, 20, true},
        RootCase{"percent", R"(<svg width="100%" height="800"></svg>)", 0, 0, false},
        RootCase{"no_height", R"(<svg width="480"></svg>)", 0, 0, false},
        RootCase{"zero_width", R"(<svg width="0" height="8"></svg>)", 0, 0, false},
        RootCase{"three_numbers", R"(<svg width="4" height="8" viewBox="0 0 4"></svg>)", 0, 0,
                 true},
        RootCase{"own_aspect", R"(<svg width="4" height="8" preserveAspectRatio="none"></svg>)", 0,
                 0, true},
        RootCase{"self_closing", R"(<svg width="4" height="8"/>)", 0, 0, true},
        RootCase{"no_root", R"(<html width="4" height="8"></html>)", 0, 0, false},
        RootCase{"stray_text_in_tag", R"(<svg width="4" height="8" oops></svg>)", 0, 0, false},
        RootCase{"units", R"(<svg width="2.5cm" height="3pt"></svg>)", 0, 0, true},
        RootCase{"font_units", R"(<svg width="3em" height="3ex"></svg>)", 0, 0, false},
        RootCase{"percent_in_a_view_box",
                 R"(<svg width="100%" height="100%" viewBox="0 0 480 800"></svg>)", 0, 0, true},
        RootCase{"view_box_alone", R"(<svg viewBox="0 0 480 800"></svg>)", 0, 0, true},
        RootCase{"empty_view_box", R"(<svg width="4" viewBox="0 0 4 0"></svg>)", 0, 0, false},
        RootCase{"unclosed_tag", R"(<svg xmlns="http://www.w3.org/2000/svg")", 0, 0, false},
        RootCase{"no_size", R"(<svg><rect width="4" height="4"/></svg>)", 0, 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SvgRootStripTest, AStripKeepsEverythingButTheSizeAndShowsItsRows) {
    // The view box starts at 20 and not at 0, so a strip that forgot the offset would begin at 200
    // where 220 is expected. Its left edge of -10 and its width of 960 must come through
    // unchanged, as must the id and the children.
    const auto root = SvgRoot::read(
        R"(<svg xmlns="http://www.w3.org/2000/svg" id="sky" width="480" height="800" viewBox="-10 20 960 1600"><g/></svg>)");
    ASSERT_TRUE(root.has_value());
    // The view box counts two units a pixel: rows 100 to 150 are units 220 to 320.
    EXPECT_EQ(
        root->strip(100, 50),
        R"(<svg xmlns="http://www.w3.org/2000/svg" id="sky" width="480" height="50" viewBox="-10 220 960 100"><g/></svg>)");
}

/// The sky of the first world rasterised whole and in strips of 256 rows at 2.25 pixels a stage
/// pixel: every strip is the rows of the whole, to a rounding.
TEST(SvgRootStripTest, StripsRasteriseToTheRowsOfTheWhole) {
    std::ifstream file(std::filesystem::path(BW_ASSETS_DIR) / "art/sky/SkyWorld1.svg");
    const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto root = SvgRoot::read(svg);
    ASSERT_TRUE(root.has_value());
    // The text is needed only during the call, so the temporary string that strip returns below
    // lives long enough.
    const auto rasterise = [](const std::string& text, int width, int height) {
        SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        SdlSurface surface(IMG_LoadSizedSVG_RW(source, width, height));
        SDL_RWclose(source);
        return surface;
    };
    const SdlSurface whole = rasterise(svg, 1080, 1800);
    ASSERT_TRUE(whole);
    // The exact size matters, since the loops below take their row count from the whole and read
    // 1080 pixels of each row.
    ASSERT_EQ(whole->w, 1080);
    ASSERT_EQ(whole->h, 1800);
    constexpr int kRows = 256;
    int worst = 0;
    for (int top = 0; top < whole->h; top += kRows) {
        // 1800 rows make seven strips of 256 and a last one of 8.
        const int rows = std::min(kRows, whole->h - top);
        // strip counts in the root's own pixels, so window rows are divided by 2.25: the second
        // strip starts at 256 / 2.25, about 113.78, and the cuts fall between whole pixels.
        const SdlSurface strip = rasterise(root->strip(top / 2.25, rows / 2.25), 1080, rows);
        ASSERT_TRUE(strip);
        // A strip may come out larger than asked, so only a lower bound is checked; it keeps the
        // reads below inside the surface.
        ASSERT_GE(strip->w, 1080);
        ASSERT_GE(strip->h, rows);
        for (int y = 0; y < rows; ++y) {
            // Rows are found by each surface's own pitch, as the two surfaces can differ in width.
            const auto* mine = static_cast<const Uint8*>(strip->pixels) + y * strip->pitch;
            const auto* theirs =
                static_cast<const Uint8*>(whole->pixels) + (top + y) * whole->pitch;
            // Compares all four bytes of a pixel, alpha included. The channel order does not
            // matter, since both surfaces come from the same loader.
            for (int byte = 0; byte < 1080 * 4; ++byte) {
                worst = std::max(worst, std::abs(mine[byte] - theirs[byte]));
            }
        }
    }
    // The largest difference over all strips is kept, so a single byte that is off by 3 fails the
    // test.
    EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace bw::drawing

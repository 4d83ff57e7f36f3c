/*
 * Checks how pictures are measured and decoded from bytes in memory. A table drives pictureSize,
 * which yields a width and height or nothing, over PNG and SVG input; the fixture tests then put
 * decodePicture through its size limit and read a pixel back. The inputs are built by helpers,
 * some as PNGs that declare a size without holding the pixels for it.
 */
#include "platform/native/net/Pictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <SDL.h>

#include "platform/native/net/PageTestPages.h"

namespace bw::platform::native {
namespace {

using test::pngDeclaring;
using test::pngOf;
using test::svgWith;

struct SizeCase {
    const char* name;
    std::string bytes;
    // Width, then height; empty when no size can be told from the bytes.
    std::optional<std::pair<int, int>> size;

    friend void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }
};

class PictureSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The PNGs here carry an empty pixel stream, so a size such as 3000 by 20 can come only from the
// header.
TEST_P(PictureSizeTest, IsReadWithoutDecoding) {
    const auto& c = GetParam();
    const auto size = pictureSize(c.bytes);
    // Stops on a mismatch, so `*c.size` below is read only when both sides hold a value.
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
        EXPECT_EQ(std::pair(size->width, size->height), *c.size);
    }
}

// SVG lengths are turned into pixels at 96 to the inch, so 1in and 2.54cm both give 96. A width in
// percent gives way to the viewBox, as with 64 by 48; with no viewBox there is no size.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSizeTest,
    ::testing::Values(
        SizeCase{"pngHeader", pngDeclaring(3000, 20), std::pair(3000, 20)},
        // stb_image declines to read a size it could never decode.
        SizeCase{"pngHeaderBeyondDecoding", pngDeclaring(60000, 60000), std::nullopt},
        SizeCase{"svgInPixels", svgWith("width=\"300\" height=\"80px\""), std::pair(300, 80)},
        SizeCase{"svgInInches", svgWith("width=\"1in\" height=\"2.54cm\""), std::pair(96, 96)},
        SizeCase{"svgByItsViewBox", svgWith("viewBox=\"0 0 640,480\""), std::pair(640, 480)},
        SizeCase{"svgRelativeByItsViewBox", svgWith("width=\"100%\" viewBox=\"0 0 64 48\""),
                 std::pair(64, 48)},
        SizeCase{"svgOfNoSize", svgWith(""), std::nullopt},
        SizeCase{"svgOfARelativeSize", svgWith("width=\"50%\" height=\"2em\""), std::nullopt},
        SizeCase{"notAPicture", "<p>not a picture</p>", std::nullopt},
        SizeCase{"nothing", "", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

class DecodePictureTest : public ::testing::Test {
protected:
    // SDL counts subsystem starts, so each one here is paired with a quit in TearDown. A failed
    // assertion in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(DecodePictureTest, DecodesUpToTheSideAndRefusesLargerBeforeDecoding) {
    struct Case {
        const char* name;
        std::string bytes;
        bool decoded;
    };
    const SDL_Color colour{250, 20, 200, 255};
    // The PNG cases follow kMaxPictureSide, but the SVG at the limit spells out 2048 and must be
    // edited by hand if the constant changes. The truncated PNG keeps its 8-byte signature and
    // 25-byte header chunk, so its size is readable and the 27 bytes left fall short of a whole
    // picture.
    const Case cases[] = {
        {"png at the limit", pngOf(kMaxPictureSide, 2, colour), true},
        {"png a pixel wider", pngOf(kMaxPictureSide + 1, 2, colour), false},
        {"png declaring 60000 a side", pngDeclaring(60000, 60000), false},
        {"png declaring 60000 wide", pngDeclaring(60000, 1), false},
        {"svg at the limit", svgWith("width=\"2048\" height=\"20\""), true},
        {"svg too tall", svgWith("width=\"20\" height=\"60000\""), false},
        {"svg of no size", svgWith(""), false},
        {"truncated png", pngOf(8, 8, colour).substr(0, 60), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedPicture picture = decodePicture(c.bytes);
        // Together these two checks demand exactly one outcome: a surface with no error, or an
        // error with no surface.
        EXPECT_EQ(picture.surface != nullptr, c.decoded);
        EXPECT_EQ(picture.error.empty(), c.decoded) << picture.error;
    }
}

TEST_F(DecodePictureTest, KeepsThePixels) {
    const SDL_Color colour{250, 20, 200, 255};
    const DecodedPicture picture = decodePicture(pngOf(3, 2, colour));
    ASSERT_TRUE(picture.surface) << picture.error;
    EXPECT_EQ(picture.surface->w, 3);
    EXPECT_EQ(picture.surface->h, 2);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // Reads the first pixel as one 32-bit value, which relies on a surface of four bytes a pixel;
    // SDL_GetRGBA then sorts out the channel order from the format.
    SDL_GetRGBA(*static_cast<const Uint32*>(picture.surface->pixels), picture.surface->format, &r,
                &g, &b, &a);
    // Widened to int so that a failure prints numbers, not characters.
    EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{250, 20, 200, 255}));
}

}  // namespace
}  // namespace bw::platform::native

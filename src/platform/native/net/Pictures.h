#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/native/sdl/SdlHandles.h"

namespace bw::platform::native {

/// The widest and tallest picture a web view shows: the strip is 480 pixels wide.
inline constexpr int kMaxPictureSide = 2048;

/// The size a picture's bytes declare.
struct PictureSize {
    int width = 0;
    int height = 0;
};

/// The size `bytes` declare, read from the header of a PNG, JPEG, GIF, BMP and the other
/// formats stb_image knows, or from the root element of an SVG document, without decoding
/// anything; nothing when it cannot be read.
[[nodiscard]] std::optional<PictureSize> pictureSize(std::string_view bytes);

/// A picture decoded, or why it is not, in a few words.
struct DecodedPicture {
    SdlSurface surface;
    std::string error;
};

/// Decodes `bytes` when their declared size can be read and neither side is over `maxSide`; a
/// larger or unreadable picture is refused before any pixel is made. Safe on any thread.
[[nodiscard]] DecodedPicture decodePicture(std::string_view bytes, int maxSide = kMaxPictureSide);

}  // namespace bw::platform::native

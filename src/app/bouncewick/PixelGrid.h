#pragma once

#include <cmath>

#include <SDL.h>

#include "runtime/Rect.h"

namespace bw::app {

/// A length of window pixels where what is copied into it is `size` pixels long: within a pixel of
/// it, that size, so that the copy is pixel for pixel; SDL's software renderer otherwise takes its
/// stretching path, many times slower, to draw a texture a pixel smaller.
[[nodiscard]] inline double snappedLength(double pixels, int size) {
    return std::abs(pixels - size) <= 1 ? size : pixels;
}

/// A coordinate or length of whole window pixels in stage units at `scale` window pixels a stage
/// pixel, as SDL's software renderer must be given it: it multiplies by the scale and cuts towards
/// zero, so the value is a hair beyond the pixel, lest a rounding error move it by one.
[[nodiscard]] inline float stageUnits(double pixels, double scale) {
    constexpr double kHair = 1.0 / 64;
    return static_cast<float>((pixels + (pixels < 0 ? -kHair : kHair)) / scale);
}

/// The stage box `box` on whole window pixels at `scale`, for copying `width`×`height` pixels of a
/// texture into it: its top-left corner on the nearest pixel, its size rounded the same way and
/// snapped to the texture's within a pixel.
[[nodiscard]] inline SDL_FRect onPixels(const runtime::Rect& box, double scale, int width,
                                        int height) {
    const double left = std::round(box.left * scale);
    const double top = std::round(box.top * scale);
    const double pixelsWide = snappedLength(std::round(box.right * scale) - left, width);
    const double pixelsHigh = snappedLength(std::round(box.bottom * scale) - top, height);
    return {stageUnits(left, scale), stageUnits(top, scale), stageUnits(pixelsWide, scale),
            stageUnits(pixelsHigh, scale)};
}

}  // namespace bw::app

#pragma once

#include <cmath>

namespace bw::platform::native {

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

}  // namespace bw::platform::native

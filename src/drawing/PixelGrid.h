#pragma once

#include <cmath>

#include <SDL.h>

#include "platform/native/sdl/PixelGrid.h"
#include "runtime/Rect.h"

namespace bw::drawing {

using platform::native::snappedLength;
using platform::native::stageUnits;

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

}  // namespace bw::drawing

#pragma once

#include <SDL.h>

#include "platform/StageSize.h"
#include "platform/native/sdl/SdlHandles.h"

namespace bw::drawing::testing {

/// A picture of the stage's size times `scale` and a software renderer that draws into it in
/// stage coordinates, as the window's renderer does; both empty when SDL cannot make them.
struct StageTarget {
    explicit StageTarget(int scale = 1)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, platform::kStageWidth * scale,
                                                 platform::kStageHeight * scale, 32,
                                                 SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr) {
        if (renderer) {
            SDL_RenderSetLogicalSize(renderer.get(), platform::kStageWidth, platform::kStageHeight);
        }
    }

    platform::native::SdlSurface surface;
    platform::native::SdlRenderer renderer;
};

}  // namespace bw::drawing::testing

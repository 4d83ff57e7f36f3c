#pragma once

namespace bw::platform {

/// The stage's size in stage pixels: a portrait phone screen.
inline constexpr int kStageWidth = 480;
inline constexpr int kStageHeight = 800;

}  // namespace bw::platform

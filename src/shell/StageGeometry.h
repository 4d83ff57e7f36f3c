#pragma once

namespace bw::shell {

/// The stage's fixed positions that the game's clips set, in stage pixels: the bottom wall
/// `wallButtom` (the level's floor of last resort), the level clip `playGame` and the height meter.
/// The other walls and everything a level places come from the layouts.
namespace geometry {

/// The bottom wall during play: the character falls out of view before it reaches it.
inline constexpr double kWallInPlay = 1020.3;
/// The bottom wall while a level is left or retried, out of the character's way.
inline constexpr double kWallLeaving = -161.25;
/// The bottom wall once level 1 of world 1 is completed.
inline constexpr double kWallFirstLevelCompleted = 455.6;
/// The bottom wall on entering root frames 6 and 7, the first two level frames.
inline constexpr double kWallRootFrame6 = 1880.3;
inline constexpr double kWallRootFrame7 = 940.3;

/// The level clip's y when a level starts; the scroll raises it from there.
inline constexpr double kLevelStartY = 458.95;
/// The level clip's y from which the height meter counts.
inline constexpr double kHeightOrigin = 458.9;

}  // namespace geometry

}  // namespace bw::shell

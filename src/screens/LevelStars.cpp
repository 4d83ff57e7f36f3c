/*
 * Halts the badge on frames 1 and 6, so the menu can send it there with a play command and still
 * find it at rest.
 */
#include "screens/LevelStars.h"

namespace bw::screens {

LevelStars::LevelStars(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { stop(); });
    frame(kOpenFrame, [this] { stop(); });
}

}  // namespace bw::screens

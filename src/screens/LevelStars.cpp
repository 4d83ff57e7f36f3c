/*
 * Holds a badge on frames 1 and 6; other frames have no action.
 */
#include "screens/LevelStars.h"

namespace bw::screens {

LevelStars::LevelStars(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { stop(); });
    frame(6, [this] { stop(); });
}

}  // namespace bw::screens

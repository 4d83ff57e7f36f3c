/*
 * An unseen marker whose resting frame, 5 or 6, is all it holds.
 */
#include "device/LevelEndMarker.h"

namespace bw::device {

LevelEndMarker::LevelEndMarker(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { setVisible(false); });
    frame(5, [this] { stop(); });
    frame(6, [this] { stop(); });
}

}  // namespace bw::device

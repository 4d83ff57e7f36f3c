/*
 * Paces a clip whose start and ending are parted by a stop, then restarts its parent.
 */
#include "play/RunAnimation.h"

namespace bw::play {

RunAnimation::RunAnimation(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(13, [this] { stop(); });
    frame(19, [this] { play(); });
    frame(24, [this] {
        stop();
        parentRef().restart();
    });
}

}  // namespace bw::play

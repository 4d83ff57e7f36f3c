/*
 * Stops on its first frame, so its position changes only when it is sent to another.
 */
#include "play/Player1SoundB.h"

namespace bw::play {

Player1SoundB::Player1SoundB(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { stop(); });
}

}  // namespace bw::play

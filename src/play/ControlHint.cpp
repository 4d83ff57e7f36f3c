/*
 * Registers a stop on the last frame, whatever the symbol's length.
 */
#include "play/ControlHint.h"

namespace bw::play {

ControlHint::ControlHint(const runtime::ClipInit& init) : Clip(init) {
    frame(totalFrames(), [this] { stop(); });
}

}  // namespace bw::play

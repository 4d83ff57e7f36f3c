/*
 * Hands the parent on to its jump stretch once sixteen frames have played.
 */
#include "play/_5MoveFlying.h"

namespace bw::play {

_5MoveFlying::_5MoveFlying(const runtime::ClipInit& init) : Clip(init) {
    frame(16, [this] {
        stop();
        parentRef().gotoAndPlay("moveJump");
    });
}

}  // namespace bw::play

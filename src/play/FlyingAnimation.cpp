/*
 * Chains flying into jumping by sending its parent to "moveJump" when done.
 */
#include "play/FlyingAnimation.h"

namespace bw::play {

FlyingAnimation::FlyingAnimation(const runtime::ClipInit& init) : Clip(init) {
    frame(16, [this] {
        stop();
        parentRef().gotoAndPlay("moveJump");
    });
}

}  // namespace bw::play

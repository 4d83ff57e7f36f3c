/*
 * Turns a landing back into running or standing, with the flags in `PlayerInfoHolder` deciding
 * which.
 */
#include "play/_6Landing.h"

namespace bw::play {

_6Landing::_6Landing(const runtime::ClipInit& init) : Clip(init) {
    frame(2, [this] {
        store()["JumpRL"].setNumber(0);
        if (store()["doubleJump"].equals(1)) {
            jumpButton().setVisible(true);
        }
        // Left is tested first, so it wins when both flags read 1. With neither set, the clip
        // plays on to frame 15.
        if (store()["leftMove"].equals(1)) {
            parentRef().gotoAndPlay("moveLeft");
        } else if (store()["rightMove"].equals(1)) {
            parentRef().gotoAndPlay("moveRight");
        }
    });
    frame(10, [this] { jumpButton().setVisible(true); });
    frame(15, [this] {
        stop();
        store()["Jump"].setNumber(0);
        parentRef().gotoAndPlay(1);
    });
}

runtime::Ref _6Landing::store() const {
    return root()["PlayerInfoHolder"];
}

runtime::Ref _6Landing::jumpButton() const {
    return root()["gameButtons"]["jumpBtnControl"]["jumpBtn"];
}

}  // namespace bw::play

/*
 * Winds down a right-hand run in two steps, five frames apart, and acts only through its parent
 * clip.
 */
#include "play/_3MoveRight2.h"

namespace bw::play {

_3MoveRight2::_3MoveRight2(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(4, [this] { stop(); });
    frame(10, [this] {
        parentRef()["movingRight"].gotoAndStop(5);
        play();
    });
    frame(15, [this] {
        stop();
        parentRef().gotoAndPlay(1);
    });
}

}  // namespace bw::play

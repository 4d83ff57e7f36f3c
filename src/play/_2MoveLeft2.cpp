/*
 * Rests until sent on, then puts the left move driver to rest and restarts the parent clip.
 */
#include "play/_2MoveLeft2.h"

namespace bw::play {

_2MoveLeft2::_2MoveLeft2(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(4, [this] { stop(); });
    frame(10, [this] {
        parentRef()["movingLeft"].gotoAndStop(5);
        play();
    });
    frame(15, [this] {
        stop();
        parentRef().gotoAndPlay(1);
    });
}

}  // namespace bw::play

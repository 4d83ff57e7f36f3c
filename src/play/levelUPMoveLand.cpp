/*
 * Passes a landing on to the root's scroll driver, using the frame it rests on to remember that it
 * has.
 */
#include "play/levelUPMoveLand.h"

namespace bw::play {

levelUPMoveLand::levelUPMoveLand(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { root()["levelUP"].gotoAndPlay(6); });
    frame(5, [this] { stop(); });
    frame(6, [this] { root()["levelUP"].gotoAndPlay(6); });
    frame(8, [this] { stop(); });
    frame(9, [this] {
        stop();
        prevFrame();
    });
}

}  // namespace bw::play

/*
 * Holds an idle bubble until it is sent onward, then adds one star when the burst ends.
 */
#include "objects/ArrowBubbleCoinRed.h"

namespace bw::objects {

ArrowBubbleCoinRed::ArrowBubbleCoinRed(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(5, [this] { stop(); });
    frame(6, [this] { play(); });
    frame(20, [this] {
        stop();
        root()["PlayerInfoHolder"]["starsPoints"].wholeIncrement();
    });
}

}  // namespace bw::objects

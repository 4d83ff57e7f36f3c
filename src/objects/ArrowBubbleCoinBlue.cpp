/*
 * Holds an idle bubble until it is sent onward, then adds its coin to two counters when the burst
 * ends.
 */
#include "objects/ArrowBubbleCoinBlue.h"

namespace bw::objects {

ArrowBubbleCoinBlue::ArrowBubbleCoinBlue(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(5, [this] { stop(); });
    frame(6, [this] { play(); });
    frame(20, [this] {
        stop();
        root()["Score"]["Score"].increment();
        root()["PlayerInfoHolder"]["inGameScore"].wholeIncrement();
    });
}

}  // namespace bw::objects

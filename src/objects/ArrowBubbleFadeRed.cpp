/*
 * Holds an idle bubble until it is sent onward, then raises the coin counter without touching the
 * stored total.
 */
#include "objects/ArrowBubbleFadeRed.h"

namespace bw::objects {

ArrowBubbleFadeRed::ArrowBubbleFadeRed(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(5, [this] { stop(); });
    frame(6, [this] { play(); });
    frame(20, [this] {
        stop();
        root()["Score"]["Score"].increment();
    });
}

}  // namespace bw::objects

/*
 * Stops the platform on frame 5 until a landing, then on frame 10 after it.
 */
#include "objects/Land.h"

namespace bw::objects {

Land::Land(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(5, [this] { stop(); });
    frame(kLandedFrame, [this] {
        child("landHitArea").setVisible(false);
        play();
    });
    frame(10, [this] { stop(); });
}

}  // namespace bw::objects

/*
 * Hides a clip on frame 1 and gives it two resting frames.
 */
#include "device/QuiteGame2.h"

namespace bw::device {

QuiteGame2::QuiteGame2(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { setVisible(false); });
    frame(5, [this] { stop(); });
    frame(6, [this] { stop(); });
}

}  // namespace bw::device

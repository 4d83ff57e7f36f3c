/*
 * Stops the selector clip on every one of its frames, so it rests wherever it is sent.
 */
#include "objects/PusherSelector.h"

namespace bw::objects {

PusherSelector::PusherSelector(const runtime::ClipInit& init) : Clip(init) {
    for (int number = 1; number <= totalFrames(); ++number) {
        frame(number, [this] { stop(); });
    }
}

}  // namespace bw::objects

/*
 * Asks the root's scroll driver for a pulse at two points of its timeline.
 */
#include "play/PlatformScrollTrigger.h"

#include "play/LevelUp.h"

namespace bw::play {

PlatformScrollTrigger::PlatformScrollTrigger(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { root()["levelUP"].gotoAndPlay(LevelUp::kPulseFrame); });
    frame(5, [this] { stop(); });
    frame(6, [this] { root()["levelUP"].gotoAndPlay(LevelUp::kPulseFrame); });
    frame(8, [this] { stop(); });
    frame(9, [this] {
        stop();
        // From frame 8 the next play lands here again, so it adds no pulse.
        prevFrame();
    });
}

}  // namespace bw::play

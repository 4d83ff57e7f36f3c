/*
 * Hides the height meter as soon as its first frame runs.
 */
#include "play/Distance.h"

namespace bw::play {

Distance::Distance(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        stop();
        root()["ScoreDistance"].setVisible(false);
    });
}

}  // namespace bw::play

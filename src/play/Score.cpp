/*
 * Keeps the coin counter stopped and out of sight from its first frame.
 */
#include "play/Score.h"

namespace bw::play {

Score::Score(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        stop();
        root()["Score"].setVisible(false);
    });
}

}  // namespace bw::play

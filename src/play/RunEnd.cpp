/*
 * Plays one side's run-end timeline in two stretches parted by a stop, finding the driver by name
 * in the parent.
 */
#include "play/RunEnd.h"

#include "play/MoveDriver.h"

namespace bw::play {

RunEnd::RunEnd(const runtime::ClipInit& init, const RunSide& side) : Clip(init), m_side(side) {
    frame(1, [this] { play(); });
    frame(4, [this] { stop(); });
    frame(10, [this] {
        parentRef()[m_side.driver].gotoAndStop(MoveDriver::kStopFrame);
        play();
    });
    frame(15, [this] {
        stop();
        parentRef().restart();
    });
}

}  // namespace bw::play

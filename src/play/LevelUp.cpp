/*
 * Moves the whole level down in short timed steps, by frame scripts that share one helper.
 */
#include "play/LevelUp.h"

namespace bw::play {

namespace {

constexpr double kPulseStep = 15;

}  // namespace

LevelUp::LevelUp(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(5, [this] { stop(); });
    frame(kPulseFrame, [this] { play(); });
    frame(9, [this] { scrollLevel(kPulseStep); });
    frame(10, [this] {
        stop();
        scrollLevel(kPulseStep);
        // Overrides the stop above, so the driver runs on to its rest on frame 5.
        gotoAndPlay(1);
    });
    // Frame 10 jumps back, so playback never runs on into this frame.
    frame(11, [this] {
        stop();
        scrollLevel(kPulseStep);
        child("levelUPMove").stop();
    });
}

void LevelUp::scrollLevel(double pixels) const {
    const auto level = root()["playGame"];
    level.setY(level.y() + pixels);
}

}  // namespace bw::play

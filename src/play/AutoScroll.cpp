/*
 * Shifts the level clip by a fixed step from two looping frames: frame 6 steps once, while frame 7
 * steps and jumps back to it.
 */
#include "play/AutoScroll.h"

namespace bw::play {

namespace {

constexpr double kAutoStep = 7;

}  // namespace

AutoScroll::AutoScroll(const runtime::ClipInit& init) : Clip(init) {
    frame(5, [this] { stop(); });
    frame(kMovingFrame, [this] { step(); });
    frame(7, [this] {
        step();
        gotoAndPlay(6);
    });
}

void AutoScroll::step() const {
    if (const auto level = root()["playGame"]) {
        level.setY(level.y() + kAutoStep);
    }
}

}  // namespace bw::play

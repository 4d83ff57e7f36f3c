/*
 * Scrolls the level clip down while the feet touch a child zone, with one test shared by all five
 * frames.
 */
#include "play/MoveControllerTop.h"

namespace bw::play {

namespace {

constexpr double kZoneStep = 12;

}  // namespace

MoveControllerTop::MoveControllerTop(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { followFeet(); });
    frame(2, [this] { followFeet(); });
    frame(3, [this] { followFeet(); });
    frame(4, [this] { followFeet(); });
    frame(5, [this] {
        stop();
        followFeet();
        // Playing resumes here after the stop() above. Frame 1 steps again in this tick, so four
        // ticks move the level 60 px.
        gotoAndPlay(1);
    });
}

void MoveControllerTop::followFeet() const {
    if (at("playGame.player1.Player1Base").hitTest(child("MoveUp"))) {
        const auto level = root()["playGame"];
        level.setY(level.y() + kZoneStep);
    }
}

}  // namespace bw::play

/*
 * Runs one feet test from five frames and pushes the level clip down 15 px each time it succeeds.
 */
#include "play/MoveControllerTop2.h"

namespace bw::play {

namespace {

constexpr double kZoneStep = 15;

}  // namespace

MoveControllerTop2::MoveControllerTop2(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { followFeet(); });
    frame(2, [this] { followFeet(); });
    frame(3, [this] { followFeet(); });
    frame(4, [this] { followFeet(); });
    frame(5, [this] {
        stop();
        followFeet();
        // Frame 1 steps again in this tick, so four ticks with the feet in the zone add 5 × 15 =
        // 75 px.
        gotoAndPlay(1);
    });
}

void MoveControllerTop2::followFeet() const {
    if (at("playGame.player1.Player1Base").hitTest(child("MoveUp"))) {
        const auto level = root()["playGame"];
        level.setY(level.y() + kZoneStep);
    }
}

}  // namespace bw::play

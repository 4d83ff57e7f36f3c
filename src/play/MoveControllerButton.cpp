/*
 * Scrolls the level clip back up, 6 px a frame, while the feet touch a child zone; all four frames
 * share one test.
 */
#include "play/MoveControllerButton.h"

namespace bw::play {

namespace {

constexpr double kZoneStep = 6;
constexpr double kLowestStart = 458;

}  // namespace

MoveControllerButton::MoveControllerButton(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { followFeet(); });
    frame(2, [this] { followFeet(); });
    frame(3, [this] { followFeet(); });
    frame(4, [this] { followFeet(); });
}

void MoveControllerButton::followFeet() const {
    const auto level = root()["playGame"];
    // A level at y 458 still steps, to 452, while one at 457 stays.
    if (at("playGame.player1.Player1Base").hitTest(child("MoveDown")) &&
        level.y() >= kLowestStart) {
        level.setY(level.y() - kZoneStep);
    }
}

}  // namespace bw::play

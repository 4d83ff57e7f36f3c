/*
 * Scrolls the level clip down, by a step fixed at construction, while the feet touch a child zone.
 */
#include "play/TopScrollZone.h"

namespace bw::play {

TopScrollZone::TopScrollZone(const runtime::ClipInit& init, double step)
    : Clip(init), m_step(step) {
    frame(1, [this] { followFeet(); });
    frame(2, [this] { followFeet(); });
    frame(3, [this] { followFeet(); });
    frame(4, [this] { followFeet(); });
    frame(5, [this] {
        stop();
        followFeet();
        // Frame 1 steps once more in this tick, so four ticks give 60 px with a step of 12 and 75
        // px with 15.
        gotoAndPlay(1);
    });
}

void TopScrollZone::followFeet() const {
    if (at("playGame.player1.Player1Base").hitTest(child("MoveUp"))) {
        const auto level = root()["playGame"];
        level.setY(level.y() + m_step);
    }
}

}  // namespace bw::play

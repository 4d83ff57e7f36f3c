/*
 * Raises the character by frame scripts that each shift it a fixed amount, then hands control back
 * to the parent clip.
 */
#include "play/JumpLift.h"

#include "shell/GameState.h"

namespace bw::play {

JumpLift::JumpLift(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        shell::GameState::of(root()).jump().setNumber(0);
        play();
    });
    frame(5, [this] { stop(); });
    frame(6, [this] {
        shell::GameState::of(root()).jump().setNumber(1);
        play();
        lift(2);
    });
    // Frame 6 has made the first double step, so these eleven bring the fast part to 12 × 40 = 480
    // px.
    for (int number = 7; number <= 17; ++number) {
        frame(number, [this] { lift(2); });
    }
    for (int number = 18; number <= 21; ++number) {
        frame(number, [this] { lift(1); });
    }
    // Only the parent is stopped here; this clip plays on to frame 34.
    frame(22, [this] { parentRef().gotoAndStop("startFall"); });
    frame(34, [this] {
        root()["gameButtons"]["jumpBtnControl"]["jumpBtn"].setVisible(true);
        play();
    });
}

void JumpLift::lift(int steps) {
    const auto player = root()["playGame"]["player1"];
    for (int step = 0; step < steps; ++step) {
        player.setY(player.y() - kLiftStep);
    }
}

}  // namespace bw::play

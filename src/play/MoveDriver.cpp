/*
 * Moves the character sideways while its timeline loops, with `m_side` supplying the field, wall
 * and direction.
 */
#include "play/MoveDriver.h"

#include "shell/GameState.h"

namespace bw::play {

namespace {

constexpr double kStep = 12;

}  // namespace

MoveDriver::MoveDriver(const runtime::ClipInit& init, const RunSide& side)
    : Clip(init), m_side(side) {
    frame(1, [this] {
        parentRef()[m_side.driver].setVisible(false);
        held().setNumber(0);
    });
    frame(kStopFrame, [this] {
        stop();
        held().setNumber(0);
    });
    frame(kRunFrame, [this] { held().setNumber(1); });
    for (int number = 8; number <= 11; ++number) {
        frame(number, [this] { step(); });
    }
    frame(12, [this] {
        stop();
        step();
        // Each loop passes the run frame again and so sets the held field to 1 anew.
        gotoAndPlay(kRunFrame);
    });
}

runtime::Ref MoveDriver::held() const {
    // `m_side.held` points to a GameState member function, called here on a fresh state object.
    return (shell::GameState::of(root()).*m_side.held)();
}

void MoveDriver::step() {
    const auto player = root()["playGame"]["player1"];
    player.setX(player.x() + m_side.direction * kStep);
    // The step is made first and tested afterwards; a hit takes back all 12 px, so a smaller gap
    // to the wall can remain.
    if (player.hitTest(root()[m_side.wall])) {
        player.setX(player.x() - m_side.direction * kStep);
    }
}

}  // namespace bw::play

/*
 * Runs the character to the left in a timeline loop, with a store field at 1 while it loops and 0
 * at rest.
 */
#include "play/MoveLeft.h"

namespace bw::play {

namespace {

constexpr double kStep = 12;

}  // namespace

MoveLeft::MoveLeft(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        parentRef()["movingLeft"].setVisible(false);
        held().setNumber(0);
    });
    frame(5, [this] {
        stop();
        held().setNumber(0);
    });
    frame(6, [this] { held().setNumber(1); });
    for (int number = 8; number <= 11; ++number) {
        frame(number, [this] { step(); });
    }
    frame(12, [this] {
        stop();
        step();
        gotoAndPlay(6);
    });
}

runtime::Ref MoveLeft::held() const {
    return root()["PlayerInfoHolder"]["leftMove"];
}

// The wall test needs the moved position, so the step comes first and is undone on an overlap:
// 100, 88, then 100 again.
void MoveLeft::step() {
    const auto player = root()["playGame"]["player1"];
    player.setX(player.x() - kStep);
    if (player.hitTest(root()["wallLeft"])) {
        player.setX(player.x() + kStep);
    }
}

}  // namespace bw::play

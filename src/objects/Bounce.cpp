/*
 * Runs a bounce pad as a loop of frame actions: frames 1 to 4 wait for contact, frames 5 to 14
 * carry the bounce, and frame 15 is a dead end. Each action looks the character up anew through
 * character().
 */
#include "objects/Bounce.h"

#include "objects/BouncePad.h"
#include "shell/GameState.h"

namespace bw::objects {

Bounce::Bounce(const runtime::ClipInit& init, Placement placement)
    : Clip(init), m_placement(placement) {
    frame(1, [this] {
        if (character().hitTest(child("MovePlayer1"))) {
            shell::GameState::of(root()).effects().gotoAndPlay("sfxJumpBasic");
            child("MovePlayer1").gotoAndStop(BouncePad::kPressedFrame);
            gotoAndPlay(5);
        }
    });
    frame(4, [this] {
        stop();
        // The wall is tested first, so a pad that has reached it retires even while `stopAll` is
        // 1.
        if (child("MovePlayer1").hitTest(root()["wallButtom"])) {
            gotoAndStop(15);
        } else if (!shell::GameState::of(root()).stopAll().equals(1)) {
            gotoAndPlay(1);
        }
    });
    frame(5, [this] {
        stop();
        shell::GameState::of(root()).jump().setNumber(0);
        character()["falling"].gotoAndStop("stopFall");
        root()["playGame"]["player1"]["player1Controller"].gotoAndPlay("moveJump");
        play();
    });
    frame(14, [this] {
        stop();
        character()["falling"].gotoAndStop("startFall");
        child("MovePlayer1").gotoAndStop(BouncePad::kRestFrame);
        gotoAndPlay(1);
    });
    frame(15, [this] { stop(); });
}

runtime::Ref Bounce::character() const {
    // The holder adds one clip between pad and level, hence the second parent().
    const runtime::Ref level =
        m_placement == Placement::InLevel ? parentRef() : parentRef().parent();
    return level["player1"];
}

}  // namespace bw::objects

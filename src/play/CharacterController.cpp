/*
 * Turns a label jump into a one-shot action: the first frame of a stretch acts and plays on, and
 * the last one stops, so a caller only has to send the clip to a label.
 */
#include "play/CharacterController.h"

#include "play/JumpLift.h"
#include "play/Player1SoundB.h"
#include "shell/GameState.h"

namespace bw::play {

CharacterController::CharacterController(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        state().rightMove().setNumber(0);
        state().leftMove().setNumber(0);
        play();
    });
    frame(5, [this] { stop(); });
    frame(6, [this] { play(); });
    frame(10, [this] { stop(); });
    frame(11, [this] { play(); });
    frame(15, [this] { stop(); });
    frame(16, [this] {
        child("jumping").restart();
        // While this is 1, the tilt steering sends no run labels here, so it can't cut the jump
        // short; "moveLanding" and a level's start clear it.
        state().jumpRL().setNumber(1);
        root()["gameButtons"]["jumpBtnControl"]["jumpBtn"].setVisible(false);
        parentRef()["Player1SoundB"].gotoAndStop(Player1SoundB::kHeadFrame);
        // The flying animation also leads here when it ends; a `Jump` other than 0 then keeps the
        // lift from being started again.
        if (state().jump().equals(0)) {
            jumpClip().gotoAndPlay(JumpLift::kLiftFrame);
        }
        play();
    });
    frame(20, [this] { stop(); });
    frame(21, [this] {
        jumpClip().gotoAndPlay(JumpLift::kLiftFrame);
        play();
    });
    frame(25, [this] { stop(); });
    frame(26, [this] { play(); });
    frame(30, [this] { stop(); });
    frame(31, [this] { play(); });
    frame(35, [this] { stop(); });
    frame(36, [this] {
        parentRef()["Player1SoundB"].gotoAndStop(Player1SoundB::kFeetFrame);
        state().jumpRL().setNumber(0);
        play();
    });
    frame(40, [this] { stop(); });
    frame(41, [this] {
        parentRef()["Player1SoundB"].gotoAndStop(Player1SoundB::kFeetFrame);
        play();
    });
    frame(45, [this] { stop(); });
}

shell::GameState CharacterController::state() const {
    return shell::GameState::of(root());
}

// The lift sits inside the fall clip, a sibling of this controller, hence the way through the
// parent.
runtime::Ref CharacterController::jumpClip() const {
    return parentRef()["falling"]["jumpBox"];
}

}  // namespace bw::play

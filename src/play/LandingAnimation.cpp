/*
 * Ends a jump in stages, giving back first the steering, then the jump button, and last the
 * standing pose.
 */
#include "play/LandingAnimation.h"

#include "shell/GameState.h"

namespace bw::play {

LandingAnimation::LandingAnimation(const runtime::ClipInit& init) : Clip(init) {
    frame(2, [this] {
        // The run buttons drive the controller's animation only while this reads 0, so from here
        // on a press or release shows again.
        state().jumpRL().setNumber(0);
        if (state().doubleJump().equals(1)) {
            jumpButton().setVisible(true);
        }
        // Left is tested first and wins if both fields read 1.
        if (state().leftMove().equals(1)) {
            parentRef().gotoAndPlay("moveLeft");
        } else if (state().rightMove().equals(1)) {
            parentRef().gotoAndPlay("moveRight");
        }
    });
    frame(10, [this] { jumpButton().setVisible(true); });
    frame(15, [this] {
        stop();
        state().jump().setNumber(0);
        parentRef().restart();
    });
}

shell::GameState LandingAnimation::state() const {
    return shell::GameState::of(root());
}

runtime::Ref LandingAnimation::jumpButton() const {
    return root()["gameButtons"]["jumpBtnControl"]["jumpBtn"];
}

}  // namespace bw::play

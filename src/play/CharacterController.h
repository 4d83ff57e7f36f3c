#pragma once

#include "runtime/Clip.h"
#include "shell/GameState.h"

namespace bw::play {

/// `PLayer1Controller`: The character's animation controller, `player1Controller`. Its frames come
/// in stretches of five: each stretch's first frame carries the label and the action, its last
/// frame stops the controller, which rests there while the animation placed on the stretch plays.
/// - 1–5 "stance": standing; `leftMove` and `rightMove` become 0.
/// - 6–10 "moveLeft", 11–15 "moveRight": the run animations `leftMove` and `rightMove`.
/// - 16–20 "moveJump": restarts the jump animation `jumping`, sets `JumpRL` to 1, hides
///   `gameButtons.jumpBtnControl.jumpBtn`, raises `Player1SoundB` (frame 6) and, only while
///   `Jump` reads 0, starts the lift (`falling.jumpBox` to frame 6, playing).
/// - 21–25 "moveFly": starts the lift whatever `Jump` holds; the flying animation `flying`.
/// - 26–30 "moveLeft2", 31–35 "moveRight2": thrown to the left / right.
/// - 36–40 "moveLanding": lowers `Player1SoundB` (frame 5), sets `JumpRL` to 0; the landing
///   animation `landing`.
/// - 41–45 "levelComplate": lowers `Player1SoundB`; the winning animation `winning`.
class CharacterController : public runtime::Clip {
public:
    explicit CharacterController(const runtime::ClipInit& init);

private:
    [[nodiscard]] shell::GameState state() const;
    [[nodiscard]] runtime::Ref jumpClip() const;
};

}  // namespace bw::play

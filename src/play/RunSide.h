#pragma once

#include "runtime/Ref.h"
#include "shell/GameState.h"

namespace bw::play {

/// What the left and the right run controls differ in: the run buttons (`LeftBtnMove1`,
/// `RightBtnMove1`), the move drivers (`MoveLeft`, `MoveRight`) and the run-end clips
/// (`_2MoveLeft2`, `_3MoveRight2`) are mirror twins, one class each, given one of these.
struct RunSide {
    double direction;  ///< the sign of a step along x: -1 to the left, +1 to the right
    const char* wall;  ///< the side wall that takes a step back
    /// The state's flag that reads "1" while this side's move is held, and the other side's.
    runtime::Ref (shell::GameState::*held)() const;
    runtime::Ref (shell::GameState::*otherHeld)() const;
    const char* driver;          ///< this side's move driver among the controls
    const char* otherDriver;     ///< the other side's move driver
    const char* button;          ///< the run button inside the run group
    const char* run;             ///< the animation controller's label that starts the run
    const char* runClip;         ///< the animation controller's clip that ends the run ("endRun")
    const char* pressByMouse;    ///< the name of the run button's mouse-down press handler
    const char* pressByTouch;    ///< the name of its touch-begin press handler
    const char* releaseByMouse;  ///< the name of its mouse-up release handler
    const char* releaseByTouch;  ///< the name of its touch-end release handler
};

inline constexpr RunSide kRunLeft{
    .direction = -1,
    .wall = "wallLeft",
    .held = &shell::GameState::leftMove,
    .otherHeld = &shell::GameState::rightMove,
    .driver = "movingLeft",
    .otherDriver = "movingRight",
    .button = "RunLeft",
    .run = "moveLeft",
    .runClip = "leftMove",
    .pressByMouse = "doMouse2Down02",
    .pressByTouch = "RunLeft_BTN",
    .releaseByMouse = "doMouse2Up01",
    .releaseByTouch = "RunLeft_BTN2",
};

inline constexpr RunSide kRunRight{
    .direction = 1,
    .wall = "wallRight",
    .held = &shell::GameState::rightMove,
    .otherHeld = &shell::GameState::leftMove,
    .driver = "movingRight",
    .otherDriver = "movingLeft",
    .button = "RunRight",
    .run = "moveRight",
    .runClip = "rightMove",
    .pressByMouse = "doMouse2Down2",
    .pressByTouch = "RunRight_BTN",
    .releaseByMouse = "doMouse2Up1",
    .releaseByTouch = "RunRight_BTN2",
};

}  // namespace bw::play

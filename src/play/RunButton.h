#pragma once

#include "play/RunSide.h"
#include "runtime/Clip.h"
#include "shell/GameState.h"

namespace bw::play {

/// A run group of the controls: `runLeftbtn` (`LeftBtnMove1`) or `runRightbtn` (`RightBtnMove1`),
/// by its side. Its frame 1 puts touch input into touch-point mode and arms its button (`RunLeft`,
/// `RunRight`): a press (mouse down, touch begin) starts the side's move driver and the run to
/// that side, a release on the button (mouse up, touch end) ends them, and a mouse down also
/// watches the stage so that lifting the finger anywhere ends the move.
class RunButton : public runtime::Clip {
public:
    RunButton(const runtime::ClipInit& init, const RunSide& side);

private:
    void armButton();
    void press();
    void release();
    void watchStageRelease();
    void stageRelease();
    [[nodiscard]] shell::GameState state() const;
    [[nodiscard]] runtime::Ref controller() const;

    RunSide m_side;
};

}  // namespace bw::play

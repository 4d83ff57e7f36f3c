#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The run-left group `runLeftbtn` of the controls. Its frame 1 puts touch input into touch-point
/// mode and arms its button `RunLeft`: a press (mouse down, touch begin) starts the left move
/// driver and the run to the left, a release on the button (mouse up, touch end) ends them, and a
/// mouse down also watches the stage so that lifting the finger anywhere ends the move.
class LeftBtnMove1 : public runtime::Clip {
public:
    explicit LeftBtnMove1(const runtime::ClipInit& init);

private:
    void armButton();
    void press();
    void release();
    void watchStageRelease();
    void stageRelease();
    [[nodiscard]] runtime::Ref store() const;
    [[nodiscard]] runtime::Ref controller() const;
};

}  // namespace bw::play

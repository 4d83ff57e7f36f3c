#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The run-right group `runRightbtn` of the controls. Its frame 1 puts touch input into touch-point
/// mode and arms its button `RunRight`: a press (mouse down, touch begin) starts the right move
/// driver and the run to the right, a release on the button (mouse up, touch end) ends them, and a
/// mouse down also watches the stage so that lifting the finger anywhere ends the move.
class RightBtnMove1 : public runtime::Clip {
public:
    explicit RightBtnMove1(const runtime::ClipInit& init);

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

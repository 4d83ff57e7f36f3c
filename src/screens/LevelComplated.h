#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The completed screen, in the overlay's frames 6 to 10, with the star rating `starScore` and the
/// score `textScore` that the rating counts up. Frame 4 freezes the height meter and saves the
/// progress ("reSaveData"); frame 5 rests, puts touch input into touch-point mode and arms the
/// buttons, each with a click and a touch-begin handler: `SelectBtn1` the next level (only its
/// touch-begin handler restarts the controls from their frame 1), `SelectBtn2` a retry,
/// `SelectBtn3` the way back to the menu.
class LevelComplated : public runtime::Clip {
public:
    explicit LevelComplated(const runtime::ClipInit& init);

private:
    void armButtons();
    void nextLevel(bool restartControls);
    void retry();
    void exit();
    /// What every button does first: wakes `endgame2`, halts the level's objects and moves the
    /// bottom wall to `wallY`.
    void leave(double wallY);
};

}  // namespace bw::screens

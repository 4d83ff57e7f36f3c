#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The failed screen, in the overlay's frames 11 to 15. Frame 4 freezes the height meter and
/// shows the result score in `textScore` at once; frame 5 rests, puts touch input into
/// touch-point mode and arms `SelectBtn2` (retry) and `SelectBtn3` (menu), each with a click and
/// a touch-begin handler. Nothing is saved until the way back to the menu is taken, and that way
/// leaves the bottom wall where it is.
class LevelFailed : public runtime::Clip {
public:
    explicit LevelFailed(const runtime::ClipInit& init);

private:
    void armButtons();
    void retry();
    void exit();
};

}  // namespace bw::screens

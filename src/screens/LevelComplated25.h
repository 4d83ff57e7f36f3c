#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The world-completed screen after the last level of world 1, in the overlay's frames 21 to 25:
/// the completed screen without a next level and without the `endgame2` commands. Frame 4
/// freezes the height meter and saves the progress; frame 5 rests and arms `SelectBtn2` (retry)
/// and `SelectBtn3` (menu), each with a click and a touch-begin handler, leaving the touch input
/// mode as it is.
class LevelComplated25 : public runtime::Clip {
public:
    explicit LevelComplated25(const runtime::ClipInit& init);

private:
    void armButtons();
    void retry();
    void exit();
};

}  // namespace bw::screens

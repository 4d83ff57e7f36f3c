#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The in-game pause button, `pauseButton` in the overlay's idle segment. Frame 1 arms its button
/// `SelectBtn` for clicks only (`myPauseButton`): the controls and the character are hidden, the
/// sideways run and the fall halt, and the overlay goes into "GamePause".
class Pause : public runtime::Clip {
public:
    explicit Pause(const runtime::ClipInit& init);

private:
    void pause();
};

}  // namespace bw::screens

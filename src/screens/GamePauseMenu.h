#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The quit dialog, `quitMenu` on the pause screen. Frame 5 is the closed state, where it rests
/// with the tick box `openTick` (an `Announcetrick1`) that opens it. Frame 6 is the open state: it
/// rests, puts touch input into touch-point mode and arms the buttons, each with a click and a
/// touch-begin handler: `SelectBtn1` and `SelectBtn2` stop the sounds and end the application,
/// `SelectBtn3` closes the dialog again, as does the tick box `closeTick` (an `Announcetrick2`).
class GamePauseMenu : public runtime::Clip {
public:
    /// The dialog closed and open.
    static constexpr int kClosedFrame = 5;
    static constexpr int kOpenFrame = 6;

    explicit GamePauseMenu(const runtime::ClipInit& init);

private:
    void armButtons();
    void quit();
};

}  // namespace bw::screens

#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The quit dialog, `quitMenu` on the pause screen. Frame 5 is the closed state: it rests and
/// arms the opener `quitBtn`, whose click or touch begin opens the dialog (frame 6). Frame 6 is
/// the open state: it rests, puts touch input into touch-point mode and arms the buttons, each
/// with a click and a touch-begin handler: `SelectBtn1` and `SelectBtn2` stop the sounds and end
/// the application, `SelectBtn3` closes the dialog again.
class GamePauseMenu : public runtime::Clip {
public:
    explicit GamePauseMenu(const runtime::ClipInit& init);

private:
    void armOpener();
    void armButtons();
    void quit();
};

}  // namespace bw::screens

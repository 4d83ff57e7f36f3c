#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The pause screen, in the overlay's "GamePause" segment, with the control-mode switch
/// `controlSwitch` (an `OptionButtonMovie2`) and the quit dialog `quitMenu` below its buttons.
/// Frame 5 rests, freezes the height meter, puts touch input into touch-point mode and arms the
/// buttons, each with a click and a touch-begin handler: `SelectBtn1` resumes the level where it
/// was (the level music from its start; the auto-scroll stays at rest), `SelectBtn2` retries it
/// (only the touch-begin handler saves first), `SelectBtn3` leaves for the menu.
class GamePause : public runtime::Clip {
public:
    explicit GamePause(const runtime::ClipInit& init);

private:
    void armButtons();
    void resume();
    void retry(bool save);
    void exit();
};

}  // namespace bw::screens

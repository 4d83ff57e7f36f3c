#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The play button on the main menu, which picks where a press leads from the progress in the
/// three worlds. Frame 3 decides the state: world 3 open (frames 16 to 20), else world 2 open
/// (11 to 15), else world 1 under way (6 to 10), else only world 1's first level open (on to 5).
///  - Frame 5: `playBtn` (`myStartButton`) stops the sounds and sends the menu to "Continue1".
///  - Frame 10: `playBtn2` (`myStartButton2`) moves on to the world-2 state once world 2 has
///    opened, else does what `playBtn` does.
///  - Frames 11 to 15: shows the menu's `myLevelBtn`; no button (world 2 is played from its page).
///  - Frames 16 to 20: shows `myLevelBtn`; `playBtn3` (`myStartButton3`) stops the sounds and
///    sends the menu to "endless", the world-3 page.
class PlayButton : public runtime::Clip {
public:
    explicit PlayButton(const runtime::ClipInit& init);

private:
    void startMenuAt(const char* label);
};

}  // namespace bw::screens

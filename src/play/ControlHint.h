#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The highlight inside a control button (`RunLeft.runLeftbtn`, `RunRight.runRightbtn`,
/// `jumpBtn.jumpBtnControl`, `jumpBtn.jumpFullControl`): it blinks twice when the controls set
/// their mode up and restart it from frame 1, then rests on its last frame.
class ControlHint : public runtime::Clip {
public:
    explicit ControlHint(const runtime::ClipInit& init);
};

}  // namespace bw::play

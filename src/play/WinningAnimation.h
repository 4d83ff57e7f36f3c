#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// `Player1Wins1`: The winning animation, on the controller's "levelComplate" stretch. Its hidden
/// text field `changeText` counts the plays of frames 30 to 50: frame 1 sets it to 0, frame 30
/// increments it, frame 50 goes back to 30 until it reads at least 10 and then on to 51. Frames 51
/// to 86 play once; from then on frame 86 returns to 72, so frames 72 to 86 repeat.
class WinningAnimation : public runtime::Clip {
public:
    explicit WinningAnimation(const runtime::ClipInit& init);
};

}  // namespace bw::play

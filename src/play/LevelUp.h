#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The scroll driver, `levelUP` on the root, with the auto-scroll `levelUPMove` inside. It plays
/// to frame 5 and rests there. Frame 6 starts a scroll pulse: the level clip `playGame` moves
/// 15 px down on frame 9 and again on frame 10, which returns the driver to frame 1, so a pulse
/// moves the level 30 px on the third and fourth tick after the command and rests four ticks
/// later. A new pulse command restarts the run from frame 6. "endStop" (frame 11) makes one last
/// 15 px step and stops both the driver and the auto-scroll.
class LevelUp : public runtime::Clip {
public:
    /// Played from here, one scroll pulse moves the level.
    static constexpr int kPulseFrame = 6;

    explicit LevelUp(const runtime::ClipInit& init);

private:
    void scrollLevel(double pixels) const;
};

}  // namespace bw::play

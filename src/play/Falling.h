#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The fall clip, the hidden child `falling` of the character: the character's physics and the
/// level's referee. While it plays it runs one pass per frame — top wall, bottom wall, landings on
/// the ground and the platforms, the final platform, gravity — and frame 5 also restarts frame 1 in
/// the same tick, so one turn of the loop is five passes in four ticks. "stopFall" (6) suspends it;
/// "startFall" (9) resumes it with a pass in the same tick.
class Falling : public runtime::Clip {
public:
    explicit Falling(const runtime::ClipInit& init);

    /// Gravity, and the lift of each landing, per pass.
    static constexpr double kGravity = 15;
    /// How far the top wall pushes the character down per pass.
    static constexpr double kTopWallPush = 10;
    /// Where platforms scrolled past the bottom wall go, out of play.
    static constexpr double kRetiredPlatformX = -600;
    static constexpr double kRetiredGroundX = -1200;

private:
    /// One pass; on frame 5 the clip also stops just before the gravity step.
    void pass(bool stopBeforeGravity);
    /// What every landing does: the jump control comes back, `Jump` is cleared, the character is
    /// lifted by the gravity step, and the landing sound is asked for when the sound box touches.
    void land(const runtime::Ref& platform);
};

}  // namespace bw::play

#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// `jumpBox`: The jump clip inside the fall clip. It rests on frame 5; sent to frame 6 and played,
/// it lifts the character 40 pixels a frame for 12 frames and 20 a frame for 4 more, 560 in all,
/// resumes the fall loop on frame 22, shows the jump button again on frame 34 and rewinds to frame
/// 1, which clears `Jump`. Sent to frame 1, it cancels a lift at once.
class JumpLift : public runtime::Clip {
public:
    /// Played from here, a lift starts; sent to the first frame, a lift is cancelled.
    static constexpr int kLiftFrame = 6;
    static constexpr int kCancelFrame = 1;

    explicit JumpLift(const runtime::ClipInit& init);

    /// One lift step; the fast frames take two of them.
    static constexpr double kLiftStep = 20;

private:
    void lift(int steps);
};

}  // namespace bw::play

#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// `Coin_playSound`: The score count-up, `coinSound` inside the star rating. It plays to frame 5
/// and waits there until the rating sends it to "playSound" (frame 6). From there it counts
/// `textScore` of the screen that holds the rating (its parent's parent) up to the result score,
/// three points a tick with a coin sound on each of frames 6 to 10, and ends with the result score
/// itself, unrounded, the same text the failed screen shows.
class ScoreCountUp : public runtime::Clip {
public:
    explicit ScoreCountUp(const runtime::ClipInit& init);

private:
    /// One step of frames 6 to 10: adds 1 and a coin sound, then stops on the result score once
    /// it is reached, else adds 2 more.
    void countStep();
    /// Frame 11: adds 2 and stops on the result score once it is reached, else adds 1 and goes
    /// round again from frame 6.
    void countRound();
    [[nodiscard]] runtime::Ref score() const;
};

}  // namespace bw::screens

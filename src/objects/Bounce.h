#pragma once

#include "runtime/Clip.h"

namespace bw::objects {

/// A bounce pad with its pad `MovePlayer1`. `Bounce1` stands directly in the level clip;
/// `Bounce2Moving` stands one clip deeper, inside a holder clip of the level clip (such as
/// `Bounce2Holder`). Both reach the character as `player1` of the level clip and are otherwise
/// the same.
///
/// Armed, its frame 1 tests whether the whole character overlaps the pad, every third tick: frames
/// 2 and 3 pass, and frame 4 goes back to frame 1 in the same tick. On contact it plays
/// "sfxJumpBasic", presses the pad and, on frame 5, clears `Jump`, halts the fall and sends the
/// animation controller to "moveJump", which starts a fresh 560 px lift at once. Nine ticks
/// later (frame 14) it resumes the fall, shows the pad idle and tests again. At a test on frame 4
/// a pad lying on the bottom wall retires to frame 15 for good, and one that finds `stopAll1`
/// at 1 stays stopped on frame 4.
class Bounce : public runtime::Clip {
public:
    /// Where the pad stands, which sets how it reaches the level clip.
    enum class Placement {
        InLevel,   ///< the level clip is its parent (`Bounce1`)
        InHolder,  ///< the level clip is its grandparent (`Bounce2Moving`)
    };

    Bounce(const runtime::ClipInit& init, Placement placement);

private:
    /// The level clip's `player1`.
    [[nodiscard]] runtime::Ref character() const;

    Placement m_placement;
};

}  // namespace bw::objects

#pragma once

#include "runtime/Clip.h"

namespace bw::play {

/// The character's landing-sound box. Frames 1 to 5 hold the box at the feet (the landing
/// position), frame 6 at the head (held while the character rises). In the landing position it
/// reaches 15 pixels below the feet: a landing lifts the character by the gravity step before the
/// sound test, so the box must still touch the platform when the feet were barely inside its top.
/// It holds frame 1 from its creation, so a character that has not jumped yet has its box in the
/// landing position; the controller's jump and landing stretches then send it to frame 6 or 5.
class Player1SoundB : public runtime::Clip {
public:
    /// The box at the feet (landing) and at the head (rising).
    static constexpr int kFeetFrame = 5;
    static constexpr int kHeadFrame = 6;

    explicit Player1SoundB(const runtime::ClipInit& init);
};

}  // namespace bw::play

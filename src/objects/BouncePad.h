#pragma once

#include "runtime/Clip.h"

namespace bw::objects {

/// The pad `MovePlayer1` of a bounce pad: it plays in and rests idle on frame 5; its bounce pad
/// shows it pressed by sending it to frame 6 and stopping it there.
class BouncePad : public runtime::Clip {
public:
    /// The pad at rest, and pressed down by the character's landing.
    static constexpr int kRestFrame = 5;
    static constexpr int kPressedFrame = 6;

    explicit BouncePad(const runtime::ClipInit& init);
};

}  // namespace bw::objects

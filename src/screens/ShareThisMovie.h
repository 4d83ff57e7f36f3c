#pragma once

#include <string>

#include "runtime/Clip.h"

namespace bw::screens {

/// The share button on the main menu: frame 1 rests and arms `button_1`, whose click hands the
/// mail link kShareUrl to the system, which opens a new message with the game's subject and body
/// and no recipient.
class ShareThisMovie : public runtime::Clip {
public:
    explicit ShareThisMovie(const runtime::ClipInit& init);

    /// The mail link, its three parts joined as they stand (the system takes the spaces and the
    /// quotes as they are).
    static const std::string kShareUrl;
};

}  // namespace bw::screens

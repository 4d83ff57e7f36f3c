#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// `Announcetrick2`: The tick box that closes its parent: frame 1 arms `selectBtn`, whose click
/// (`tickBox2`) sends the parent clip to frame 5 and stops it there. It stands in the quit dialog's
/// open state.
class CloseTickBox : public runtime::Clip {
public:
    explicit CloseTickBox(const runtime::ClipInit& init);
};

}  // namespace bw::screens

#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// `Announcetrick1`: The tick box that opens its parent: frame 1 arms `selectBtn`, whose click
/// (`tickBox1`) sends the parent clip to frame 6 and plays it. It stands in the quit dialog's
/// closed state.
class OpenTickBox : public runtime::Clip {
public:
    explicit OpenTickBox(const runtime::ClipInit& init);
};

}  // namespace bw::screens

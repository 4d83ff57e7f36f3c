#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The tick box that opens its parent: frame 1 arms `selectBtn`, whose click (`tickBox1`) sends
/// the parent clip to frame 6 and plays it. It stands in the quit dialog's closed state.
class Announcetrick1 : public runtime::Clip {
public:
    explicit Announcetrick1(const runtime::ClipInit& init);
};

}  // namespace bw::screens

#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The tick box that closes its parent: frame 1 arms `selectBtn`, whose click (`tickBox2`) sends
/// the parent clip to frame 5 and stops it there. It stands in the quit dialog's open state.
class Announcetrick2 : public runtime::Clip {
public:
    explicit Announcetrick2(const runtime::ClipInit& init);
};

}  // namespace bw::screens

#pragma once

#include "runtime/Clip.h"

namespace bw::ads {

/// A retry button in the advert strip's button group: frame 1 rests and arms `hideButtons`, whose
/// click (`BtncheckNexwork`) sends `myAds` (the group's parent) to "checkAgain".
class CheckNetworkAgain : public runtime::Clip {
public:
    explicit CheckNetworkAgain(const runtime::ClipInit& init);
};

}  // namespace bw::ads

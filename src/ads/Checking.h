#pragma once

#include "runtime/Clip.h"

namespace bw::ads {

/// The no-connection notice, `myAds.noInternet` on the advert strip's first-probe frame. Frames 1
/// to 5 show nothing and rest on 5; a failed first probe plays it from frame 6, which records the
/// site as unreachable (`noInternet` := 0), to frame 10, where it rests with the notice shown.
class Checking : public runtime::Clip {
public:
    /// Played from here, the notice records the site as unreachable and shows itself.
    static constexpr int kUnreachableFrame = 6;

    explicit Checking(const runtime::ClipInit& init);
};

}  // namespace bw::ads

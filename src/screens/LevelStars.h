#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// A level's star badge on a level-select page: `LevelStarsFirst` for level 1 (one, two, three
/// stars on frames 6, 7, 8) and `LevelStars` for levels 2 to 25 (open on frame 6, one to three
/// stars on frames 7 to 9). The menu sends it to its frames; it rests wherever it arrives playing,
/// on its frame 1 (a level not open) and on its frame 6.
class LevelStars : public runtime::Clip {
public:
    /// The badge of an open level, from which its stars count on.
    static constexpr int kOpenFrame = 6;

    /// The frame that shows `stars` (0 to 3) on the badge of an open level; `first` for
    /// `LevelStarsFirst`, whose frame 6 already shows one star.
    [[nodiscard]] static constexpr int badgeFrame(bool first, int stars) {
        return first ? kOpenFrame - 1 + stars : kOpenFrame + stars;
    }

    explicit LevelStars(const runtime::ClipInit& init);
};

}  // namespace bw::screens

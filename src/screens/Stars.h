#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The star rating, `starScore` on the completed screens. Frames 11 to 20, 21 to 30 and 31 to 35
/// reveal the first, second and third star. Frame 10 starts the score count-up `coinSound`
/// whatever the stars, then goes on to the first star when `starsPoints` is at least 1
/// ("sfxWin2"), else plays "sfxFailedPoints" and rests with none; frame 20 goes on to the second
/// at 2 or more ("sfxComplete"); frame 30 to the third at exactly 3 ("sfxWin3"). The store's
/// `coinSound` marker is 0 while the rating runs and 1 where it rests with no, one or three stars.
class Stars : public runtime::Clip {
public:
    explicit Stars(const runtime::ClipInit& init);

private:
    void startRating();
    void afterFirstStar();
    void afterSecondStar();
    void playSound(const char* label) const;
    void markRested() const;
};

}  // namespace bw::screens

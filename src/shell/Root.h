#pragma once

#include "runtime/Clip.h"

namespace bw::shell {

/// The root, the whole stage: four start-up frames, the main-menu frame 5 and the level frames 6
/// to 94, whose labels ("Level_1" … "Level3_25") the level select goes to and stops at. World 1's
/// level N stands on frame 5 + N; worlds 2 and 3 on frames 45 to 69 and 70 to 94, so that the
/// next-level step from the last level of world 2 lands on world 3 and the one from the very last
/// level finds no further frame. Frames 31 to 44 hold no level and no label reaches them.
class Root : public runtime::Clip {
public:
    /// The main menu's frame: the intro music starts there. A level's exit sends the root to it.
    static constexpr int kMenuFrame = 5;

    explicit Root(const runtime::ClipInit& init);

private:
    void checkAdsAgain();
};

}  // namespace bw::shell

/*
 * Picks one jump animation at random on frame 1 and holds it.
 */
#include "play/RandomJump.h"

#include <cmath>

#include "platform/Platform.h"

namespace bw::play {

namespace {

constexpr int kJumpAnimations = 10;

}  // namespace

RandomJump::RandomJump(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        // For a uniform() from 0 up to but not including 1 the floor gives 0 to 9: 0.37 yields 3
        // and so frame 4.
        const double draw = std::floor(kJumpAnimations * platform().random.uniform());
        gotoAndStop(1 + static_cast<int>(draw));
    });
    for (int number = 2; number <= kJumpAnimations; ++number) {
        frame(number, [this] { stop(); });
    }
}

}  // namespace bw::play

/*
 * Runs two loops in turn, a counted one and then an endless one, keeping the count in a text
 * field.
 */
#include "play/WinningAnimation.h"

namespace bw::play {

namespace {

constexpr double kPlays = 10;

}  // namespace

WinningAnimation::WinningAnimation(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        child("changeText").setNumber(0);
        child("changeText").setVisible(false);
    });
    frame(30, [this] {
        child("changeText").increment();
        play();
    });
    frame(50, [this] {
        stop();
        if (child("changeText").atLeast(kPlays)) {
            gotoAndPlay(51);
        } else {
            // Re-entering frame 30 adds one, so this test reads 1 on the first pass and 10 on the
            // tenth.
            gotoAndPlay(30);
        }
    });
    frame(51, [this] { play(); });
    frame(86, [this] {
        stop();
        gotoAndPlay(72);
    });
}

}  // namespace bw::play

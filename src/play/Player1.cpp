/*
 * Hides the character's helper clips on frame 1, then rests on one of two frames, of which one
 * plays the fall clip and the other stops it.
 */
#include "play/Player1.h"

namespace bw::play {

Player1::Player1(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        child("Player1Base").setVisible(false);
        child("Player1SoundB").setVisible(false);
        child("falling").setVisible(false);
        child("Player1Box").setVisible(false);
    });
    frame(5, [this] {
        stop();
        child("falling").play();
    });
    frame(6, [this] {
        stop();
        child("falling").stop();
    });
}

}  // namespace bw::play

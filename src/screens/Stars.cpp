/*
 * Reveals the stars as a chain of stretches, each ending on a frame that halts, reads the star
 * count and either jumps into the next stretch with a sound or rests. With two stars the clip
 * passes frames 10 and 20 and rests on 30.
 */
#include "screens/Stars.h"

#include "shell/GameState.h"

namespace bw::screens {

Stars::Stars(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        // Clears the marker that an earlier rating may have left at 1.
        shell::GameState::of(root()).coinSound().setNumber(0);
        play();
    });
    frame(10, [this] { startRating(); });
    frame(11, [this] { play(); });
    frame(20, [this] { afterFirstStar(); });
    frame(21, [this] { play(); });
    frame(30, [this] { afterSecondStar(); });
    frame(31, [this] { play(); });
    frame(35, [this] {
        stop();
        markRested();
    });
}

void Stars::startRating() {
    stop();
    // The count-up waits on its own frame 5 until it gets this push, so it must be sent before the
    // star test splits the paths.
    child("coinSound").gotoAndPlay("playSound");
    if (shell::GameState::of(root()).starsPoints().atLeast(1)) {
        playSound("sfxWin2");
        gotoAndPlay(11);
    } else {
        playSound("sfxFailedPoints");
        markRested();
    }
}

void Stars::afterFirstStar() {
    stop();
    if (shell::GameState::of(root()).starsPoints().atLeast(2)) {
        playSound("sfxComplete");
        gotoAndPlay(21);
    } else {
        markRested();
    }
}

void Stars::afterSecondStar() {
    stop();
    // Exactly three: a count above three rests here with two stars.
    if (shell::GameState::of(root()).starsPoints().equals(3)) {
        playSound("sfxWin3");
        gotoAndPlay(31);
    }
}

void Stars::playSound(const char* label) const {
    shell::GameState::of(root()).gameSound().gotoAndPlay(label);
}

void Stars::markRested() const {
    shell::GameState::of(root()).coinSound().setNumber(1);
}

}  // namespace bw::screens

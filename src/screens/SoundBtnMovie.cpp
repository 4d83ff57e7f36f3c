/*
 * Switches the game's sound between off and on, with the clip's timeline as the visible state and
 * the sound fields of the store as the lasting one. Each click changes the fields first, then
 * starts the save, then moves the timeline to the other half.
 */
#include "screens/SoundBtnMovie.h"

#include "platform/Platform.h"
#include "shell/GameState.h"

namespace bw::screens {

using runtime::InputEvent;

namespace {

constexpr double kEffectsVolume = 0.6;
constexpr double kMusicVolume = 0.4;

}  // namespace

SoundBtnMovie::SoundBtnMovie(const runtime::ClipInit& init) : Clip(init) {
    frame(3, [this] { play(); });
    frame(5, [this] {
        stop();
        if (shell::GameState::of(root()).soundLevels().equals(0)) {
            gotoAndPlay(6);
            // Leaves before select1Btn is armed, as the clip is already on its way to the
            // sound-off frames.
            return;
        }
        child("select1Btn").on(InputEvent::Click, *this, "MenuGameSound_1", [this] { turnOff(); });
    });
    frame(6, [this] { play(); });
    frame(10, [this] {
        stop();
        child("select2Btn").on(InputEvent::Click, *this, "MenuGameSound_2", [this] { turnOn(); });
    });
}

void SoundBtnMovie::turnOff() {
    const auto state = shell::GameState::of(root());
    state.soundLevels().setNumber(0);
    state.saveSoundFX().setNumber(0);
    state.saveMusicFX().setNumber(0);
    platform().sound.stopAll();
    state.saveStore().gotoAndPlay("reSaveSound");
    gotoAndPlay(6);
}

void SoundBtnMovie::turnOn() {
    const auto state = shell::GameState::of(root());
    // Has to come before the click and the music below, which it would otherwise cut off.
    platform().sound.stopAll();
    state.saveSoundFX().setNumber(kEffectsVolume);
    state.saveMusicFX().setNumber(kMusicVolume);
    state.soundLevels().setNumber(1);
    state.gameSound().gotoAndPlay("sfClick");
    state.music().gotoAndPlay("msxIntroMusic");
    state.saveStore().gotoAndPlay("reSaveSound");
    // Frame 5 tests SoundLevels again on the way; the 1 set above keeps it from sending the clip
    // back to frame 6.
    gotoAndPlay(1);
}

}  // namespace bw::screens

/*
 * Switches the sound on and off, with the truth kept in the store and the timeline merely showing
 * it. Each handler writes the fields, asks for a save and jumps to the other segment, whose last
 * frame arms the opposite button.
 */
#include "screens/SoundBtnMovie.h"

#include "platform/Platform.h"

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
        if (root()["PlayerInfoHolder"]["SoundLevels"].equals(0)) {
            gotoAndPlay(6);
            // Without this return the code would go on to arm select1Btn after the jump to the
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
    const auto store = root()["PlayerInfoHolder"];
    store["SoundLevels"].setNumber(0);
    store["saveSoundFX"].setNumber(0);
    store["saveMusicFX"].setNumber(0);
    platform().sound.stopAll();
    store["mySavedData"].gotoAndPlay("reSaveSound");
    gotoAndPlay(6);
}

void SoundBtnMovie::turnOn() {
    const auto store = root()["PlayerInfoHolder"];
    // Must come before the click and the music below, or it would silence them.
    platform().sound.stopAll();
    store["saveSoundFX"].setNumber(kEffectsVolume);
    store["saveMusicFX"].setNumber(kMusicVolume);
    // Has to be 1 before the jump to frame 1, since frame 5 reads it and would send the switch
    // back to off.
    store["SoundLevels"].setNumber(1);
    store["myGameSound"].gotoAndPlay("sfClick");
    store["myGameSound"]["allMusic"].gotoAndPlay("msxIntroMusic");
    store["mySavedData"].gotoAndPlay("reSaveSound");
    gotoAndPlay(1);
}

}  // namespace bw::screens

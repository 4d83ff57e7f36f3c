#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The sound switch on the main menu. Frames 1 to 5 show sound on; frame 5 goes to the sound-off
/// state when `SoundLevels` equals 0, and otherwise arms `select1Btn` (`MenuGameSound_1`), which
/// turns the sound off: the three sound fields to 0, every sound stopped, the options saved. Frames
/// 6 to 10 show sound off; frame 10 arms `select2Btn` (`MenuGameSound_2`), which turns it on: the
/// sounds stopped, the volumes 0.6 (effects) and 0.4 (music), `SoundLevels` 1, the click and the
/// menu music played, the options saved. Turning it off plays no click.
class SoundBtnMovie : public runtime::Clip {
public:
    explicit SoundBtnMovie(const runtime::ClipInit& init);

private:
    void turnOff();
    void turnOn();
};

}  // namespace bw::screens

#pragma once

#include <string>

#include "audio/SoundSlot.h"
#include "runtime/Clip.h"

namespace bw::audio {

/// `_1SoundMovie`: The sound director `PlayerInfoHolder.myGameSound`: plays the click and the
/// sounds of the star rating, each at the volume `saveSoundFX` has when it starts, and carries the
/// effect player `gameEffects` and the music player `allMusic`.
///
/// Timeline: frame 1 hides the clip and plays on; frame 5 stops, where it rests after its
/// creation. Each slot's labelled frame starts its sound once and plays on; the frame four later
/// stops, and the clip rests there until the next command:
/// 6 "sfClick" `Click` (10), 56 "sfxStarSoundSFX" `StarSoundSFX` (60), 61 "sfxComplete"
/// `CompleteSFX` (65), 66 "sfxWin2" `StarWin2` (70), 71 "sfxWin3" `StarWin3` (75),
/// 76 "sfxFailedPoints" `FailedPoints` (80).
class SoundDirector : public runtime::Clip {
public:
    explicit SoundDirector(const runtime::ClipInit& init);

private:
    /// Starts `asset` once in `slot` at the volume of `saveSoundFX`, and plays on.
    void start(SoundSlot& slot, const std::string& asset);

    SoundSlot m_click;
    SoundSlot m_starSound;
    SoundSlot m_complete;
    SoundSlot m_win2;
    SoundSlot m_win3;
    SoundSlot m_failedPoints;
};

}  // namespace bw::audio

#pragma once

#include "audio/SoundSlot.h"
#include "runtime/Clip.h"

namespace bw::audio {

/// `_4SoundMusic`: The music player `PlayerInfoHolder.myGameSound.allMusic`: every piece starts at
/// the volume `saveMusicFX` has at that moment. Frame 5 stops; the clip rests there after its
/// creation.
///
/// Timeline: 6 "msxPlayMusic" starts `PlayMusic` looped 999 times and plays on, 10 stops (the
/// clip rests there while the level music plays); 11 "msxIntroMusic" plays on with `IntroMusic`,
/// played once, in its timeline, 15 stops; 16 "AllMusicBosst" starts `MusicBosst` once and plays
/// on, 20 stops.
class MusicPlayer : public runtime::Clip {
public:
    /// How many times the level music plays in a row.
    static constexpr int kPlayMusicLoops = 999;

    explicit MusicPlayer(const runtime::ClipInit& init);

protected:
    /// The intro music in the timeline follows `saveMusicFX` like the coded music.
    [[nodiscard]] double frameSoundVolume(const runtime::FrameSound& sound) const override;

private:
    /// `saveMusicFX` read as a number.
    [[nodiscard]] double volume() const;

    SoundSlot m_playMusic;
    SoundSlot m_musicBosst;
};

}  // namespace bw::audio

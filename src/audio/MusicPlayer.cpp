/*
 * Frame actions start the two coded pieces, each in its own slot, at the volume read through the
 * root at that moment. Nothing here passes a later change of the setting to a channel already
 * playing.
 */
#include "audio/MusicPlayer.h"

#include "platform/Platform.h"
#include "shell/GameState.h"

namespace bw::audio {

MusicPlayer::MusicPlayer(const runtime::ClipInit& init) : Clip(init) {
    frame(5, [this] { stop(); });
    frame(6, [this] {
        // Coming back to this frame starts a second run of loops; the slot lets go of the earlier
        // channel without stopping it.
        m_playMusic.start(platform().sound, "PlayMusic", kPlayMusicLoops, volume());
        play();
    });
    frame(10, [this] { stop(); });
    frame(11, [this] { play(); });
    frame(15, [this] { stop(); });
    frame(16, [this] {
        m_musicBosst.start(platform().sound, "MusicBosst", 1, volume());
        play();
    });
    frame(20, [this] { stop(); });
}

double MusicPlayer::frameSoundVolume(const runtime::FrameSound& /*sound*/) const {
    return volume();
}

double MusicPlayer::volume() const {
    return shell::GameState::of(root()).saveMusicFX().number();
}

}  // namespace bw::audio

/*
 * Timeline frames drive the sounds in pairs: the first frame of a pair calls start(), which plays
 * a sound and sets the clip going, and the second brings it to rest. Each sound has its own slot,
 * so starting one leaves the others' objects held.
 */
#include "audio/SoundDirector.h"

#include "platform/Platform.h"
#include "shell/GameState.h"

namespace bw::audio {

SoundDirector::SoundDirector(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        setVisible(false);
        play();
    });
    frame(5, [this] { stop(); });
    frame(6, [this] { start(m_click, "Click"); });
    frame(10, [this] { stop(); });
    frame(56, [this] { start(m_starSound, "StarSoundSFX"); });
    frame(60, [this] { stop(); });
    frame(61, [this] { start(m_complete, "CompleteSFX"); });
    frame(65, [this] { stop(); });
    frame(66, [this] { start(m_win2, "StarWin2"); });
    frame(70, [this] { stop(); });
    frame(71, [this] { start(m_win3, "StarWin3"); });
    frame(75, [this] { stop(); });
    frame(76, [this] { start(m_failedPoints, "FailedPoints"); });
    frame(80, [this] { stop(); });
}

void SoundDirector::start(SoundSlot& slot, const std::string& asset) {
    slot.start(platform().sound, asset, 1, shell::GameState::of(root()).saveSoundFX().number());
    // Moves the clip off the start frame, so that the same command given later enters that frame
    // anew and sounds again.
    play();
}

}  // namespace bw::audio

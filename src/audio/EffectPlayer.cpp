/*
 * Plays sound effects from a timeline: each effect has a frame that starts its sound, and playback
 * then runs on to a later frame that jumps back to frame 1. From there the clip plays to frame 5
 * and rests until it is sent to another effect.
 */
#include "audio/EffectPlayer.h"

#include "platform/Platform.h"
#include "shell/GameState.h"

namespace bw::audio {

EffectPlayer::EffectPlayer(const runtime::ClipInit& init) : Clip(init) {
    frame(5, [this] { stop(); });
    frame(6, [this] {
        start(m_bouncedDown, "BouncedDown");
        play();
    });
    frame(10, [this] { goBack(); });
    frame(11, [this] {
        start(m_jumpBasic, "JumpBasic");
        play();
    });
    frame(15, [this] { goBack(); });
    frame(16, [this] {
        start(m_jumpHard, "JumpHard");
        play();
    });
    frame(20, [this] { goBack(); });
    frame(26, [this] {
        // Unlike the other effects, this one halts on its own frame instead of playing on to a
        // return.
        start(m_landing, "LandingSoundSoft");
        stop();
    });
    frame(31, [this] {
        start(m_longJump, "LongJump");
        play();
    });
    frame(35, [this] { goBack(); });
    frame(41, [this] {
        start(m_spendMoney, "SpendMoney");
        play();
    });
    frame(45, [this] { goBack(); });
    for (int stopFrame = 50; stopFrame <= 75; stopFrame += 5) {
        frame(stopFrame, [this] { goBack(); });
    }
}

double EffectPlayer::frameSoundVolume(const runtime::FrameSound& /*sound*/) const {
    return volume();
}

void EffectPlayer::start(SoundSlot& slot, const std::string& asset) {
    slot.start(platform().sound, asset, 1, volume());
}

// Read from the game state at each call, so a changed setting applies to the next sound started.
double EffectPlayer::volume() const {
    return shell::GameState::of(root()).saveSoundFX().number();
}

void EffectPlayer::goBack() {
    gotoAndPlay(1);
}

}  // namespace bw::audio

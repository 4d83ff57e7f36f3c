#pragma once

#include <string>

#include "audio/SoundSlot.h"
#include "runtime/Clip.h"

namespace bw::audio {

/// `_2SoundEffects`: The effect player `PlayerInfoHolder.myGameSound.gameEffects`: the sounds of
/// play, each started once at the volume `saveSoundFX` has at that moment. Frame 5 stops; the clip
/// rests there after its creation.
///
/// Returning slots: the labelled frame starts the sound and plays on, the frame four later goes
/// back to frame 1 and plays, so the clip rests on frame 5 again eight ticks after the start:
/// 6 "sfxBouncedDown" `BouncedDown`, 11 "sfxJumpBasic" `JumpBasic`, 16 "sfxJumpHard" `JumpHard`,
/// 31 "sfxLongJump" `LongJump`, 41 "sfxSendMoney" `SpendMoney`, and 46 to 71 in steps of five,
/// which start no coded sound; frame 46 "sfxcoinSound" carries `CoinSound` in its timeline, at
/// the volume of `saveSoundFX` too.
///
/// The resting slot 26 "sfxLandingSoundSoft" starts `LandingSoundSoft` and stops there: a landing
/// test that repeats the command while the character stands finds the clip on that frame already
/// and starts nothing, so each landing sounds once, until another effect moves the clip away.
class EffectPlayer : public runtime::Clip {
public:
    explicit EffectPlayer(const runtime::ClipInit& init);

protected:
    /// The coin sound in the timeline follows `saveSoundFX` like the coded effects.
    [[nodiscard]] double frameSoundVolume(const runtime::FrameSound& sound) const override;

private:
    /// Starts `asset` once in `slot` at the volume of `saveSoundFX`.
    void start(SoundSlot& slot, const std::string& asset);
    /// The stop frame of a returning slot: back to frame 1, playing.
    void goBack();
    /// `saveSoundFX` read as a number.
    [[nodiscard]] double volume() const;

    SoundSlot m_bouncedDown;
    SoundSlot m_jumpBasic;
    SoundSlot m_jumpHard;
    SoundSlot m_landing;
    SoundSlot m_longJump;
    SoundSlot m_spendMoney;
};

}  // namespace bw::audio

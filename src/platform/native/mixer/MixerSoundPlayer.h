#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Device.h"
#include "platform/SoundPlayer.h"

namespace bw::platform::native {

/// Releases a decoded sound.
struct MixChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using MixChunk = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;

/// Sound playback through SDL2_mixer on the default audio device. Every start plays on a mixer
/// channel of its own (more channels are allocated as they are needed, so any number of sounds
/// play together); each asset is read and decoded once, at the first sound made of it, and kept
/// while the device stays open, except that a long sound (music, a megabyte or more decoded) that
/// no channel plays is let go before another sound is decoded and when a decoding ends, and
/// decoded again when asked for. Ogg Vorbis in the device's rate and channels (the music) is
/// decoded by libvorbisfile into one buffer of its size; anything else by the mixer's loader.
///
/// Every start plays at the volume it is given from its first sample. The sounds are mixed 12 dB
/// down and the mixer's output goes through a look-ahead limiter (Limiter) that makes them up, so
/// that many sounds at once are turned down smoothly below -1 dBFS instead of cut off at full
/// scale; what stays below that comes out as it was mixed, 1.5 ms later.
///
/// A large file (music) is decoded on a thread of its own, as decoding it takes a few frames'
/// time: its starts wait, keeping the volumes set on their channels meanwhile, and play once the
/// decoding is done. The thread then pushes an SDL event of the player's own type, which the
/// window hands to handle() like the device events; any later start or event notices it as well.
///
/// Without an audio device (none present, a broken or unknown driver) the player logs one line
/// and every sound is silent. When the device is removed while playing, everything falls silent
/// from then on; when a default device comes back, the next start sounds again. The window hands
/// its SDL audio device events to handle() for that.
class MixerSoundPlayer final : public SoundPlayer {
public:
    /// The largest sound file read, in bytes (the game's largest, a piece of music: 650 KB). A
    /// file larger, or one that is not a regular file (a FIFO, a device), is silent with one line.
    static constexpr std::uintmax_t kSoundBytes = std::uintmax_t{4} << 20;

    /// Plays the sounds `folder`/NAME.ogg and writes what goes wrong to `log`, which must outlive
    /// the player. Starts SDL's audio and opens the default device when it can.
    MixerSoundPlayer(std::filesystem::path folder, DebugLog& log);
    MixerSoundPlayer(const MixerSoundPlayer&) = delete;
    MixerSoundPlayer& operator=(const MixerSoundPlayer&) = delete;
    /// Halts every sound and closes the device. Sounds and channels still held stay silent.
    ~MixerSoundPlayer() override;

    /// A sound of the asset; decodes the asset the first time it is asked for. An asset that
    /// cannot be read makes a silent sound (and one log line, once per asset).
    std::unique_ptr<Sound> createSound(const std::string& asset) override;

    /// Halts every channel.
    void stopAll() override;

    /// Takes an SDL event; acts on SDL_AUDIODEVICEREMOVED (closes the device: silent) and
    /// SDL_AUDIODEVICEADDED (reopens the default device when closed) of output devices, starts
    /// the sounds whose decoding has ended, and ignores every other event.
    void handle(const SDL_Event& event);

    /// Waits until every sound being decoded is ready and starts the sounds that wait for them.
    void finishDecoding();

    /// Whether an audio device is open, so that sounds are heard.
    [[nodiscard]] bool deviceOpen() const;

    /// What the player shares with its sounds and channels, which may outlive it.
    struct State;

private:
    std::shared_ptr<State> m_state;
    bool m_audioStarted = false;
};

/// A channel of a MixerSoundPlayer: the mixer channel that one start plays on, or will play on
/// once its sound is decoded. Once the sound has ended and another start took the mixer channel,
/// or the device has gone, it changes nothing.
class MixerChannel final : public SoundChannel {
public:
    MixerChannel(std::weak_ptr<MixerSoundPlayer::State> state, std::uint64_t start);

    /// Sets the mixer channel's volume, 0 to 1 onto 0 to MIX_MAX_VOLUME (clamped; no number is 0);
    /// a start still waiting for its sound keeps it for when it plays.
    void setVolume(double volume) override;

    /// The mixer channel the start plays on; -1 while it waits for its sound, and for a start that
    /// never played.
    [[nodiscard]] int number() const;

private:
    std::weak_ptr<MixerSoundPlayer::State> m_state;
    std::uint64_t m_start;
};

}  // namespace bw::platform::native

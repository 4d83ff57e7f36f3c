#pragma once

#include <algorithm>
#include <memory>
#include <string>

namespace bw::platform {

/// A volume clamped to 0 (silent) to 1 (full); a value that is no number is 0.
[[nodiscard]] inline double clampedVolume(double volume) {
    // 0.0 goes first so that NaN and -0.0 both come out as 0.0 (std::clamp would keep them).
    return std::min(std::max(0.0, volume), 1.0);
}

/// A sound that is playing. Dropping the handle leaves the sound playing to its end.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// Sets the volume, 0 (silent) to 1 (full); values outside are clamped.
    virtual void setVolume(double volume) = 0;
};

/// A sound made from a named asset.
class Sound {
public:
    virtual ~Sound() = default;

    /// Starts the sound from its beginning, played `playCount` times in a row (1: once), at
    /// `volume` (clamped as a channel's) from its first sample on, and returns its channel.
    virtual std::unique_ptr<SoundChannel> play(int playCount, double volume) = 0;

    /// Starts the sound at full volume.
    std::unique_ptr<SoundChannel> play(int playCount) { return play(playCount, 1.0); }
};

/// Sound playback. A missing asset or audio device makes silent sounds, never an error. Dropping a
/// sound or its channel leaves it playing to its end.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// Makes a sound from the asset of that name.
    virtual std::unique_ptr<Sound> createSound(const std::string& asset) = 0;

    /// Silences every channel at once, music included.
    virtual void stopAll() = 0;
};

}  // namespace bw::platform

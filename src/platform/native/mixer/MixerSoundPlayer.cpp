#include "platform/native/mixer/MixerSoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace bw::platform::native {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kFirstChannels = 16;
/// Decoded sounds from this size on (about six seconds) are music: kept only while they play once
/// another sound is decoded.
constexpr Uint32 kLongSoundBytes = 1U << 20;

}  // namespace

struct MixerSoundPlayer::State {
    std::filesystem::path folder;
    DebugLog& log;
    bool open = false;
    std::map<std::string, MixChunk, std::less<>> chunks;
    std::vector<std::string> unreadable;
    /// Per mixer channel, the number of the start that plays on it, so that a channel handle of
    /// an earlier start no longer reaches it.
    std::vector<std::uint64_t> startOn;
    std::uint64_t starts = 0;

    State(std::filesystem::path soundFolder, DebugLog& debugLog)
        : folder(std::move(soundFolder)), log(debugLog) {}

    bool openDevice() {
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
            return false;
        }
        Mix_AllocateChannels(kFirstChannels);
        startOn.assign(kFirstChannels, 0);
        open = true;
        return true;
    }

    void closeDevice() {
        if (!open) {
            return;
        }
        Mix_HaltChannel(-1);
        // The chunks were converted for this device; another one may want another format.
        chunks.clear();
        Mix_CloseAudio();
        open = false;
    }

    /// The decoded asset, or null when it cannot be read or nothing plays.
    Mix_Chunk* chunk(const std::string& asset) {
        if (!open) {
            return nullptr;
        }
        if (auto found = chunks.find(asset); found != chunks.end()) {
            return found->second.get();
        }
        if (std::find(unreadable.begin(), unreadable.end(), asset) != unreadable.end()) {
            return nullptr;
        }
        // Before decoding, so that two pieces of music are never held at once.
        releaseIdleLongSounds();
        const auto file = folder / (asset + ".ogg");
        SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
        MixChunk loaded(source ? Mix_LoadWAV_RW(source, 1) : nullptr);
        if (!loaded) {
            log.write("sound: cannot read " + file.string() + " (" + SDL_GetError() +
                      "); it stays silent");
            unreadable.push_back(asset);
            return nullptr;
        }
        return chunks.emplace(asset, std::move(loaded)).first->second.get();
    }

    /// Lets go of the decoded long sounds that no channel plays: a piece of music takes megabytes
    /// decoded, and the game plays one at a time, so keeping each one heard since the start
    /// would hold them all. Decoding one again takes a few frames' time, at a change of screen.
    void releaseIdleLongSounds() {
        for (auto it = chunks.begin(); it != chunks.end();) {
            if (it->second->alen >= kLongSoundBytes && !playing(it->second.get())) {
                it = chunks.erase(it);
            } else {
                ++it;
            }
        }
    }

    [[nodiscard]] bool playing(Mix_Chunk* sound) const {
        for (int channel = 0; channel < static_cast<int>(startOn.size()); ++channel) {
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == sound) {
                return true;
            }
        }
        return false;
    }

    /// Starts the chunk on a free mixer channel, allocating more when all are busy; returns the
    /// channel, or -1.
    int start(Mix_Chunk* sound, int playCount) {
        const int channels = static_cast<int>(startOn.size());
        int free = 0;
        while (free < channels && Mix_Playing(free) != 0) {
            ++free;
        }
        if (free == channels) {
            Mix_AllocateChannels(channels * 2);
            startOn.resize(static_cast<std::size_t>(channels) * 2, 0);
        }
        Mix_Volume(free, MIX_MAX_VOLUME);
        const int number = Mix_PlayChannel(free, sound, std::max(playCount, 1) - 1);
        if (number < 0) {
            return -1;
        }
        startOn[static_cast<std::size_t>(number)] = ++starts;
        return number;
    }
};

namespace {

/// A channel that a silent start hands out.
class SilentChannel final : public SoundChannel {
public:
    void setVolume(double /*volume*/) override {}
};

class MixerSound final : public Sound {
public:
    MixerSound(std::weak_ptr<MixerSoundPlayer::State> state, std::string asset)
        : m_state(std::move(state)), m_asset(std::move(asset)) {}

    std::unique_ptr<SoundChannel> play(int playCount) override {
        const auto state = m_state.lock();
        Mix_Chunk* sound = state ? state->chunk(m_asset) : nullptr;
        const int number = sound ? state->start(sound, playCount) : -1;
        if (number < 0) {
            return std::make_unique<SilentChannel>();
        }
        return std::make_unique<MixerChannel>(state, number,
                                              state->startOn[static_cast<std::size_t>(number)]);
    }

private:
    std::weak_ptr<MixerSoundPlayer::State> m_state;
    std::string m_asset;
};

}  // namespace

MixerSoundPlayer::MixerSoundPlayer(std::filesystem::path folder, DebugLog& log)
    : m_state(std::make_shared<State>(std::move(folder), log)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.write(std::string("sound: no audio (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    m_audioStarted = true;
    if (!m_state->openDevice()) {
        log.write(std::string("sound: no audio device (") + Mix_GetError() +
                  "); the game plays silently");
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver != nullptr && std::string_view(driver) == "dummy") {
        log.write("sound: the dummy audio driver plays into nothing; the game is silent");
    }
}

MixerSoundPlayer::~MixerSoundPlayer() {
    m_state->closeDevice();
    if (m_audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<Sound> MixerSoundPlayer::createSound(const std::string& asset) {
    m_state->chunk(asset);
    return std::make_unique<MixerSound>(m_state, asset);
}

void MixerSoundPlayer::stopAll() {
    if (m_state->open) {
        Mix_HaltChannel(-1);
    }
}

void MixerSoundPlayer::handle(const SDL_Event& event) {
    if (!m_audioStarted ||
        (event.type != SDL_AUDIODEVICEADDED && event.type != SDL_AUDIODEVICEREMOVED) ||
        event.adevice.iscapture != 0) {
        return;
    }
    // The game opens no output device but the mixer's, so a removed output device is that one.
    if (event.type == SDL_AUDIODEVICEREMOVED && m_state->open) {
        m_state->closeDevice();
        m_state->log.write("sound: the audio device is gone; silent until one comes back");
    } else if (event.type == SDL_AUDIODEVICEADDED && !m_state->open && m_state->openDevice()) {
        m_state->log.write("sound: an audio device is back");
    }
}

bool MixerSoundPlayer::deviceOpen() const {
    return m_state->open;
}

MixerChannel::MixerChannel(std::weak_ptr<MixerSoundPlayer::State> state, int number,
                           std::uint64_t start)
    : m_state(std::move(state)), m_number(number), m_start(start) {}

void MixerChannel::setVolume(double volume) {
    const auto state = m_state.lock();
    const auto index = static_cast<std::size_t>(m_number);
    if (!state || !state->open || index >= state->startOn.size() ||
        state->startOn[index] != m_start) {
        return;
    }
    // 0.0 goes first so that NaN comes out as 0.
    const double clamped = std::min(std::max(0.0, volume), 1.0);
    Mix_Volume(m_number, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
}

}  // namespace bw::platform::native

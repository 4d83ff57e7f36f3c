#include "platform/native/mixer/MixerSoundPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <future>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include <vorbis/vorbisfile.h>

#include "platform/BoundedFile.h"
#include "platform/native/mixer/Limiter.h"

namespace bw::platform::native {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kFirstChannels = 16;
/// Decoded sounds from this size on (about six seconds) are music: kept only while they play once
/// another sound is decoded.
constexpr Uint32 kLongSoundBytes = 1U << 20;
/// Files from this size on (music) are decoded on a thread of their own: decoding one takes tens
/// of milliseconds here, more on a slower machine.
constexpr std::uintmax_t kBackgroundFileBytes = 128U << 10;
/// The mixer adds its channels in 16 bits, cutting off what goes beyond full scale, so every sound
/// is mixed this many times quieter and the limiter on the output makes it up: four sounds at full
/// scale fit together, and the limiter turns their sum down instead of the mixer cutting it off.
constexpr int kMixHeadroom = 4;

/// The mixer's volume for a volume of 0 to 1.
[[nodiscard]] int mixerVolume(double volume) {
    return static_cast<int>(std::lround(clampedVolume(volume) * MIX_MAX_VOLUME));
}

/// The limiter of a device that plays 16-bit samples at `rate` in `channels`: it looks 1.5 ms
/// ahead, lets nothing out above -1 dBFS and comes back up over 50 ms.
Limiter::Settings limiterSettings(int rate, int channels) {
    return Limiter::Settings{.channels = channels,
                             .lookAheadFrames = rate * 3 / 2000,
                             .ceiling = 0.891,
                             .makeUp = kMixHeadroom,
                             .releaseFrames = rate * 0.05};
}

void SDLCALL limitOutput(void* limiter, Uint8* stream, int length) {
    static_cast<Limiter*>(limiter)->process(
        std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 2));
}

/// What the decoding of a file gives: the sound, or why there is none (a sentence naming the
/// file).
struct Decoded {
    MixChunk chunk;
    std::string error;
};

/// A file's bytes read by libvorbisfile as if from the file.
struct MemoryStream {
    std::string_view bytes;
    std::size_t at = 0;

    static std::size_t read(void* into, std::size_t size, std::size_t count, void* source) {
        auto& stream = *static_cast<MemoryStream*>(source);
        const std::size_t wanted =
            size == 0 ? 0 : std::min(count, (stream.bytes.size() - stream.at) / size);
        std::memcpy(into, stream.bytes.data() + stream.at, wanted * size);
        stream.at += wanted * size;
        return wanted;
    }
    static int seek(void* source, ogg_int64_t offset, int whence) {
        auto& stream = *static_cast<MemoryStream*>(source);
        const ogg_int64_t from = whence == SEEK_SET ? 0
                                 : whence == SEEK_CUR
                                     ? static_cast<ogg_int64_t>(stream.at)
                                     : static_cast<ogg_int64_t>(stream.bytes.size());
        if (offset < -from || from + offset > static_cast<ogg_int64_t>(stream.bytes.size())) {
            return -1;
        }
        stream.at = static_cast<std::size_t>(from + offset);
        return 0;
    }
    static long tell(void* source) {
        return static_cast<long>(static_cast<MemoryStream*>(source)->at);
    }
};

/// The samples the open device plays.
struct SampleFormat {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
};

/// Decodes an Ogg Vorbis file of one stream in the device's rate and channels straight into one
/// buffer of its decoded size; null for any other file. The mixer's own loader gathers a piece
/// of music in thousands of blocks of 4 KB before joining them, which leaves megabytes of free
/// blocks scattered in the heap for every piece decoded.
MixChunk decodeVorbis(std::string_view file, const SampleFormat& device) {
    if (device.format != AUDIO_S16SYS) {
        return nullptr;
    }
    MemoryStream stream{file};
    const ov_callbacks callbacks{MemoryStream::read, MemoryStream::seek, nullptr,
                                 MemoryStream::tell};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&stream, &vorbis, nullptr, 0, callbacks) != 0) {
        return nullptr;
    }
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&vorbis, ov_clear);
    const vorbis_info* info = ov_info(&vorbis, -1);
    const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
    if (info == nullptr || info->rate != device.frequency || info->channels != device.channels ||
        ov_streams(&vorbis) != 1 || frames <= 0 ||
        frames > std::numeric_limits<Uint32>::max() / (2 * device.channels)) {
        return nullptr;
    }
    const auto bytes =
        static_cast<std::size_t>(frames) * 2 * static_cast<std::size_t>(info->channels);
    auto* samples = static_cast<Uint8*>(SDL_malloc(bytes));
    if (samples == nullptr) {
        return nullptr;
    }
    std::size_t filled = 0;
    int section = 0;
    constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    while (filled < bytes) {
        const int wanted = static_cast<int>(std::min<std::size_t>(bytes - filled, 1U << 16));
        const long read = ov_read(&vorbis, reinterpret_cast<char*>(samples + filled), wanted,
                                  kBigEndian, 2, 1, &section);
        if (read == OV_HOLE) {
            continue;  // a gap in the stream: what follows still plays
        }
        if (read <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(read);
    }
    Mix_Chunk* chunk =
        filled > 0 ? Mix_QuickLoad_RAW(samples, static_cast<Uint32>(filled)) : nullptr;
    if (chunk == nullptr) {
        SDL_free(samples);
        return nullptr;
    }
    // The chunk owns its samples as a loaded one does, so that Mix_FreeChunk frees them.
    chunk->allocated = 1;
    return MixChunk(chunk);
}

Decoded decode(const std::filesystem::path& file, const SampleFormat& device) {
    Decoded decoded;
    const auto bytes =
        readBoundedFile(file, {MixerSoundPlayer::kSoundBytes, "a sound"}, decoded.error);
    if (!bytes) {
        decoded.error = file.string() + " " + decoded.error;
        return decoded;
    }
    decoded.chunk = decodeVorbis(*bytes, device);
    if (decoded.chunk) {
        return decoded;
    }
    // Read within the limit above, which int holds.
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    decoded.chunk.reset(source ? Mix_LoadWAV_RW(source, 1) : nullptr);
    if (!decoded.chunk) {
        decoded.error = "cannot read " + file.string() + " (" + SDL_GetError() + ")";
    }
    return decoded;
}

[[nodiscard]] bool decodesInBackground(const std::filesystem::path& file) {
    std::error_code failed;
    const auto size = std::filesystem::file_size(file, failed);
    return !failed && size >= kBackgroundFileBytes;
}

}  // namespace

struct MixerSoundPlayer::State {
    /// A start waiting for its sound to be decoded.
    struct WaitingStart {
        std::uint64_t start;
        int playCount;
        int volume;
    };

    /// A sound being decoded on a thread of its own, and the starts that wait for it.
    struct Decoding {
        std::future<Decoded> result;
        std::vector<WaitingStart> starts;
    };

    std::filesystem::path folder;
    DebugLog& log;
    bool open = false;
    std::map<std::string, MixChunk, std::less<>> chunks;
    std::map<std::string, Decoding, std::less<>> decoding;
    std::vector<std::string> unreadable;
    /// Per mixer channel, the number of the start that plays on it, so that a channel handle of
    /// an earlier start no longer reaches it.
    std::vector<std::uint64_t> startOn;
    std::uint64_t starts = 0;
    /// The samples of the open device.
    SampleFormat device;
    /// What the mixer's output goes through while the device is open (16-bit output only).
    std::unique_ptr<Limiter> limiter;
    /// The SDL event type that a decoding thread pushes when it is done; 0 when SDL has none left.
    Uint32 decodedEvent = 0;

    State(std::filesystem::path soundFolder, DebugLog& debugLog)
        : folder(std::move(soundFolder)), log(debugLog) {
        const Uint32 type = SDL_RegisterEvents(1);
        decodedEvent = type == static_cast<Uint32>(-1) ? 0 : type;
    }

    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { dropDecoding(); }

    bool openDevice() {
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
            return false;
        }
        Mix_AllocateChannels(kFirstChannels);
        startOn.assign(kFirstChannels, 0);
        if (Mix_QuerySpec(&device.frequency, &device.format, &device.channels) == 0) {
            device = SampleFormat{};
        }
        if (device.format == AUDIO_S16SYS) {
            limiter = std::make_unique<Limiter>(limiterSettings(device.frequency, device.channels));
            Mix_SetPostMix(limitOutput, limiter.get());
        }
        open = true;
        return true;
    }

    void closeDevice() {
        if (!open) {
            return;
        }
        Mix_HaltChannel(-1);
        // The chunks were converted for this device; another one may want another format. A
        // decoding thread works for it too, so it is waited for before the device goes.
        dropDecoding();
        chunks.clear();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        limiter.reset();
        open = false;
    }

    /// Waits for every decoding thread and drops what it made, and the starts waiting for it.
    void dropDecoding() {
        for (auto& [asset, pending] : decoding) {
            pending.result.wait();
        }
        decoding.clear();
    }

    /// Gets the asset ready to start: decoded (now, or on a thread when its file is large), or
    /// known to be unreadable. Returns the decoded sound, or null when it is not (yet) there.
    Mix_Chunk* prepare(const std::string& asset) {
        if (!open) {
            return nullptr;
        }
        if (auto found = chunks.find(asset); found != chunks.end()) {
            return found->second.get();
        }
        if (decoding.contains(asset) ||
            std::find(unreadable.begin(), unreadable.end(), asset) != unreadable.end()) {
            return nullptr;
        }
        auto file = folder / (asset + ".ogg");
        const bool background = decodesInBackground(file);
        if (background) {
            waitForStoppedDecoding();
        }
        // Before decoding, so that two pieces of music are never held at once.
        releaseIdleLongSounds();
        if (background) {
            try {
                decoding.emplace(asset, Decoding{std::async(std::launch::async, decodeOnThread,
                                                            file, device, decodedEvent),
                                                 {}});
                return nullptr;
            } catch (const std::system_error&) {
                // No thread to be had: decoded here, as a small file is.
            }
        }
        return keep(asset, decode(file, device));
    }

    /// Waits for the sounds being decoded whose starts were all stopped, so that they are let go
    /// before the next piece is decoded instead of beside it: a piece stopped before it was ready
    /// costs the rest of its decoding here, which a change of screen seldom comes soon enough for.
    void waitForStoppedDecoding() {
        bool waited = false;
        for (auto& [asset, pending] : decoding) {
            if (pending.starts.empty()) {
                pending.result.wait();
                waited = true;
            }
        }
        if (waited) {
            finishDecoding(false);
        }
    }

    /// What a decoding thread runs: decodes the file, then wakes the window's event loop with
    /// an event of type `doneEvent` (none when 0).
    static Decoded decodeOnThread(const std::filesystem::path& file, SampleFormat format,
                                  Uint32 doneEvent) {
        Decoded decoded = decode(file, format);
        // SDL keeps an error text for each thread that sets one; a thread it did not start must
        // give it back itself.
        SDL_TLSCleanup();
        if (doneEvent != 0) {
            SDL_Event done{};
            done.type = doneEvent;
            SDL_PushEvent(&done);
        }
        return decoded;
    }

    /// Keeps a decoded sound, or notes its asset as unreadable with one log line.
    Mix_Chunk* keep(const std::string& asset, Decoded decoded) {
        if (!decoded.chunk) {
            log.write("sound: " + decoded.error + "; it stays silent");
            unreadable.push_back(asset);
            return nullptr;
        }
        if (limiter) {
            Mix_VolumeChunk(decoded.chunk.get(), MIX_MAX_VOLUME / kMixHeadroom);
        }
        return chunks.emplace(asset, std::move(decoded.chunk)).first->second.get();
    }

    /// Keeps the sounds whose decoding has ended (all of them, waiting, when `wait`) and starts
    /// the starts that waited for them. Then lets go of the long sounds that nothing plays: one
    /// whose starts were all stopped while it was decoded, or the piece decoded before it.
    void finishDecoding(bool wait) {
        bool finished = false;
        for (auto it = decoding.begin(); it != decoding.end();) {
            if (!wait &&
                it->second.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++it;
                continue;
            }
            Decoding pending = std::move(it->second);
            const std::string asset = it->first;
            it = decoding.erase(it);
            finished = true;
            if (Mix_Chunk* sound = keep(asset, pending.result.get())) {
                for (const WaitingStart& waiting : pending.starts) {
                    start(sound, waiting.playCount, waiting.start, waiting.volume);
                }
            }
        }
        if (finished) {
            releaseIdleLongSounds();
        }
    }

    /// Starts the asset at the mixer volume `volume` and returns the number of the start, 0 for a
    /// silent one. A sound still being decoded starts once it is ready.
    std::uint64_t play(const std::string& asset, int playCount, int volume) {
        finishDecoding(false);
        if (Mix_Chunk* sound = prepare(asset)) {
            return start(sound, playCount, ++starts, volume) ? starts : 0;
        }
        auto pending = decoding.find(asset);
        if (pending == decoding.end()) {
            return 0;
        }
        pending->second.starts.push_back(WaitingStart{++starts, playCount, volume});
        return starts;
    }

    /// Lets go of the decoded long sounds that no channel plays: a piece of music takes megabytes
    /// decoded, and the game plays one at a time, so keeping each one heard since the start
    /// would hold them all.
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

    /// Starts the chunk as start number `start` on a free mixer channel, allocating more when all
    /// are busy; false when the mixer refuses. The channel has its volume before it plays, as the
    /// mixer may mix a buffer of it at once.
    bool start(Mix_Chunk* sound, int playCount, std::uint64_t start, int volume) {
        const int channels = static_cast<int>(startOn.size());
        int free = 0;
        while (free < channels && Mix_Playing(free) != 0) {
            ++free;
        }
        if (free == channels) {
            Mix_AllocateChannels(channels * 2);
            startOn.resize(static_cast<std::size_t>(channels) * 2, 0);
        }
        Mix_Volume(free, volume);
        const int number = Mix_PlayChannel(free, sound, std::max(playCount, 1) - 1);
        if (number < 0) {
            return false;
        }
        startOn[static_cast<std::size_t>(number)] = start;
        return true;
    }

    /// The mixer channel that start number `start` plays on, or -1.
    [[nodiscard]] int channelOf(std::uint64_t start) const {
        if (!open || start == 0) {
            return -1;
        }
        const auto at = std::find(startOn.begin(), startOn.end(), start);
        return at == startOn.end() ? -1 : static_cast<int>(at - startOn.begin());
    }

    /// Sets the volume of start number `start`, playing or waiting for its sound.
    void setVolume(std::uint64_t start, int volume) {
        if (const int channel = channelOf(start); channel >= 0) {
            Mix_Volume(channel, volume);
            return;
        }
        for (auto& [asset, pending] : decoding) {
            for (WaitingStart& waiting : pending.starts) {
                if (waiting.start == start) {
                    waiting.volume = volume;
                    return;
                }
            }
        }
    }

    /// Halts every channel and drops the starts waiting for their sounds.
    void stopAll() {
        if (!open) {
            return;
        }
        Mix_HaltChannel(-1);
        for (auto& [asset, pending] : decoding) {
            pending.starts.clear();
        }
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

    std::unique_ptr<SoundChannel> play(int playCount, double volume) override {
        const auto state = m_state.lock();
        const std::uint64_t start =
            state ? state->play(m_asset, playCount, mixerVolume(volume)) : 0;
        if (start == 0) {
            return std::make_unique<SilentChannel>();
        }
        return std::make_unique<MixerChannel>(state, start);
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
    m_state->prepare(asset);
    return std::make_unique<MixerSound>(m_state, asset);
}

void MixerSoundPlayer::stopAll() {
    m_state->stopAll();
}

void MixerSoundPlayer::finishDecoding() {
    m_state->finishDecoding(true);
}

void MixerSoundPlayer::handle(const SDL_Event& event) {
    if (m_state->decodedEvent != 0 && event.type == m_state->decodedEvent) {
        m_state->finishDecoding(false);
        return;
    }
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

MixerChannel::MixerChannel(std::weak_ptr<MixerSoundPlayer::State> state, std::uint64_t start)
    : m_state(std::move(state)), m_start(start) {}

void MixerChannel::setVolume(double volume) {
    const auto state = m_state.lock();
    if (!state || !state->open) {
        return;
    }
    state->setVolume(m_start, mixerVolume(volume));
}

int MixerChannel::number() const {
    const auto state = m_state.lock();
    return state ? state->channelOf(m_start) : -1;
}

}  // namespace bw::platform::native

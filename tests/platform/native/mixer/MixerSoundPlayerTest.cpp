#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <numbers>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/mixer/MixerSoundPlayer.h"
#include "support/RecordingLog.h"
#include "support/SamplePeak.h"

namespace bw::platform::native {
namespace {

using bw::testing::peakOf;

namespace fs = std::filesystem;

using RecordingLog = bw::testing::RecordingLog;

/// Writes a mono 16-bit tone of `milliseconds` and `amplitude` as a WAV file; the mixer tells
/// formats by their content, so the file may carry the .ogg name that the player asks for.
void writeTone(const fs::path& file, int milliseconds, double amplitude = 8000) {
    constexpr std::uint32_t kRate = 44100;
    const auto samples = static_cast<std::uint32_t>(kRate * milliseconds / 1000);
    std::ofstream out(file, std::ios::binary);
    const auto put32 = [&](std::uint32_t value) {
        out.write(reinterpret_cast<const char*>(&value), 4);
    };
    const auto put16 = [&](std::uint16_t value) {
        out.write(reinterpret_cast<const char*>(&value), 2);
    };
    out.write("RIFF", 4);
    put32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(
            amplitude * std::sin(2 * std::numbers::pi * 440 * i / kRate))));
    }
}

/// A sounds folder of its own with a short tone `Blip` (40 ms) and a long one `Hum` (20 s, a file
/// large enough to be decoded on a thread), played through SDL's dummy audio driver, which mixes
/// in real time into nothing.
class MixerSoundPlayerTest : public ::testing::Test {
protected:
    MixerSoundPlayerTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_folder = fs::temp_directory_path() /
                   ("bw-mixer-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
        writeTone(m_folder / "Blip.ogg", 40);
        writeTone(m_folder / "Hum.ogg", 20000);
    }
    ~MixerSoundPlayerTest() override {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    MixerSoundPlayer& player() {
        if (!m_player) {
            m_player = std::make_unique<MixerSoundPlayer>(m_folder, m_log);
        }
        return *m_player;
    }

    /// Starts a new sound of `asset`, waits until it is decoded, and gives its mixer channel.
    int start(const std::string& asset, int playCount = 1) {
        m_channels.push_back(player().createSound(asset)->play(playCount));
        player().finishDecoding();
        return channelOf(*m_channels.back());
    }

    /// Hands the SDL events that come in the next seconds to the player until `done` holds;
    /// whether it came to hold.
    template <typename Done>
    bool handEventsUntil(Done done) {
        for (int waited = 0; waited < 5000 && !done(); waited += 5) {
            SDL_Event event;
            while (SDL_PollEvent(&event) == 1) {
                player().handle(event);
            }
            SDL_Delay(5);
        }
        return done();
    }
    static int channelOf(SoundChannel& channel) {
        auto* mixer = dynamic_cast<MixerChannel*>(&channel);
        return mixer ? mixer->number() : -1;
    }

    /// Waits, for a few seconds at most, until the mixer channel has ended.
    static bool waitUntilEnded(int channel) {
        for (int waited = 0; waited < 5000 && Mix_Playing(channel) != 0; waited += 5) {
            SDL_Delay(5);
        }
        return Mix_Playing(channel) == 0;
    }

    fs::path m_folder;
    RecordingLog m_log;
    std::unique_ptr<MixerSoundPlayer> m_player;
    std::vector<std::unique_ptr<SoundChannel>> m_channels;
};

TEST_F(MixerSoundPlayerTest, OpensTheDummyDeviceAndSaysThatNothingIsHeard) {
    EXPECT_TRUE(player().deviceOpen());
    EXPECT_EQ(m_log.lines,
              std::vector<std::string>{
                  "sound: the dummy audio driver plays into nothing; the game is silent"});
}

TEST_F(MixerSoundPlayerTest, EveryStartPlaysOnAChannelOfItsOwnHoweverManyThereAre) {
    std::set<int> channels;
    for (int i = 0; i < 40; ++i) {
        channels.insert(start("Hum", 999));
    }
    EXPECT_EQ(channels.size(), 40U);
    EXPECT_FALSE(channels.contains(-1));
    EXPECT_EQ(Mix_Playing(-1), 40);
    // Dropping the sounds and their channels leaves them playing.
    m_channels.clear();
    EXPECT_EQ(Mix_Playing(-1), 40);
}

TEST_F(MixerSoundPlayerTest, StopAllHaltsEveryChannelAndLaterStartsPlayAgain) {
    start("Hum", 999);
    start("Hum");
    start("Blip");
    ASSERT_GE(Mix_Playing(-1), 2);
    player().stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    const int again = start("Hum");
    EXPECT_EQ(Mix_Playing(again), 1);
}

class LoopCountTest : public MixerSoundPlayerTest, public ::testing::WithParamInterface<int> {};

// Every channel counts what the mixer plays on it, from before the start on, so that the whole
// output of the start is seen.
TEST_P(LoopCountTest, APlayCountOfNPlaysTheSoundNTimes) {
    player();
    static std::array<std::atomic<long>, 64> mixed;
    const int channels = Mix_AllocateChannels(-1);
    ASSERT_LE(channels, static_cast<int>(mixed.size()));
    for (int channel = 0; channel < channels; ++channel) {
        mixed[static_cast<std::size_t>(channel)] = 0;
        Mix_RegisterEffect(
            channel,
            [](int chan, void* /*stream*/, int len, void* /*udata*/) {
                mixed[static_cast<std::size_t>(chan)] += len;
            },
            nullptr, nullptr);
    }
    Mix_Chunk* reference = Mix_LoadWAV((m_folder / "Blip.ogg").string().c_str());
    ASSERT_NE(reference, nullptr);
    const long length = static_cast<long>(reference->alen);
    Mix_FreeChunk(reference);

    const int channel = start("Blip", GetParam());
    ASSERT_GE(channel, 0);
    ASSERT_TRUE(waitUntilEnded(channel));
    EXPECT_EQ(mixed[static_cast<std::size_t>(channel)].load(), GetParam() * length);
}

INSTANTIATE_TEST_SUITE_P(Counts, LoopCountTest, ::testing::Values(1, 2, 5));

struct VolumeCase {
    double volume;
    int mixed;
};

class VolumeTest : public MixerSoundPlayerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeTest, VolumeOfZeroToOneMapsOntoTheMixerRange) {
    const int channel = start("Hum");
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);  // a start begins at full volume
    m_channels.back()->setVolume(GetParam().volume);
    EXPECT_EQ(Mix_Volume(channel, -1), GetParam().mixed);
}

// The mixer may mix a buffer of a channel as soon as it plays, so the volume must be there first:
// for a sound ready at once and for one that waits for its decoding.
TEST_P(VolumeTest, AStartHasItsVolumeFromItsFirstSample) {
    for (const char* asset : {"Blip", "Hum"}) {
        m_channels.push_back(player().createSound(asset)->play(1, GetParam().volume));
        player().finishDecoding();
        const int channel = channelOf(*m_channels.back());
        ASSERT_GE(channel, 0) << asset;
        EXPECT_EQ(Mix_Volume(channel, -1), GetParam().mixed) << asset;
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeTest,
                         ::testing::Values(VolumeCase{0, 0}, VolumeCase{0.4, 51},
                                           VolumeCase{0.6, 77}, VolumeCase{1, MIX_MAX_VOLUME},
                                           VolumeCase{1.5, MIX_MAX_VOLUME}, VolumeCase{-0.2, 0},
                                           VolumeCase{std::numeric_limits<double>::quiet_NaN(),
                                                      0}));

/// Plays through SDL's disk audio driver, which writes what the device plays into a file, here
/// about ten times faster than it would be heard. `Loud` is a tone of 60 ms near full scale.
class DiskOutputTest : public MixerSoundPlayerTest {
protected:
    DiskOutputTest() {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", (m_folder / "output.raw").c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "2", 1);
        writeTone(m_folder / "Loud.ogg", 60, 32000);
    }
    ~DiskOutputTest() override {
        ::unsetenv("SDL_DISKAUDIOFILE");
        ::unsetenv("SDL_DISKAUDIODELAY");
    }

    /// Waits until nothing plays, closes the device and gives every sample it played.
    std::vector<std::int16_t> played() {
        for (int waited = 0; waited < 5000 && Mix_Playing(-1) != 0; waited += 5) {
            SDL_Delay(5);
        }
        EXPECT_EQ(Mix_Playing(-1), 0);
        m_channels.clear();
        m_player.reset();
        std::ifstream in(m_folder / "output.raw", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }
};

TEST_F(DiskOutputTest, AQuietStartIsNeverHeardAboveItsVolume) {
    for (int i = 0; i < 8; ++i) {
        m_channels.push_back(player().createSound("Loud")->play(1, 0.25));
        ASSERT_TRUE(waitUntilEnded(channelOf(*m_channels.back())));
    }
    const int peak = peakOf(played());
    EXPECT_LE(peak, 32000 / 4);
    EXPECT_GT(peak, 32000 / 4 - 100) << "heard, and as it was mixed";
}

TEST_F(DiskOutputTest, ACrowdOfLoudSoundsIsTurnedDownBelowFullScale) {
    for (int i = 0; i < 12; ++i) {
        m_channels.push_back(player().createSound("Loud")->play(1, 1.0));
    }
    const auto samples = played();
    ASSERT_FALSE(samples.empty());
    EXPECT_LE(peakOf(samples), std::lround(0.891 * 32767)) << "below -1 dBFS";
    EXPECT_GT(peakOf(samples), std::lround(0.85 * 32767)) << "turned down, not away";
}

TEST_F(MixerSoundPlayerTest, AnEndedStartNoLongerReachesTheChannelThatAnotherStartTook) {
    const int first = start("Blip");
    ASSERT_TRUE(waitUntilEnded(first));
    auto& ended = *m_channels.back();
    ended.setVolume(0.25);
    const int second = start("Hum");
    ASSERT_EQ(second, first) << "the free channel is taken again";
    EXPECT_EQ(Mix_Volume(second, -1), MIX_MAX_VOLUME);
    ended.setVolume(0);
    EXPECT_EQ(Mix_Volume(second, -1), MIX_MAX_VOLUME);
}

TEST_F(MixerSoundPlayerTest, AnAssetIsReadOnceAndKeptForEveryLaterSound) {
    start("Hum");
    fs::remove(m_folder / "Hum.ogg");
    const int later = start("Hum");
    EXPECT_GE(later, 0);
    EXPECT_EQ(Mix_Playing(later), 1);
}

TEST_F(MixerSoundPlayerTest, ALongSoundNobodyPlaysIsLetGoWhenAnotherLongOneIsDecoded) {
    // Hum, Drone and Chant are long (over a megabyte decoded), Blip is short. Whether a sound was
    // kept shows once its file is gone: a kept one still plays, one let go is silent.
    writeTone(m_folder / "Drone.ogg", 20000);
    writeTone(m_folder / "Chant.ogg", 20000);
    start("Blip");
    const int hum = start("Hum");
    start("Drone");  // Hum still plays: kept
    fs::remove(m_folder / "Hum.ogg");
    fs::remove(m_folder / "Blip.ogg");
    EXPECT_GE(start("Hum"), 0) << "a long sound that plays is kept";

    player().stopAll();
    ASSERT_TRUE(waitUntilEnded(hum));
    start("Chant");  // Hum and Drone play no more: let go
    fs::remove(m_folder / "Drone.ogg");
    EXPECT_EQ(start("Hum"), -1) << "a long sound nobody played was let go";
    EXPECT_EQ(start("Drone"), -1);
    EXPECT_GE(start("Blip"), 0) << "a short sound is kept";
    EXPECT_GE(start("Chant"), 0);
}

TEST_F(MixerSoundPlayerTest, AMissingOrBrokenAssetIsSilentWithOneLineAndOthersStillPlay) {
    // Broken is small and read at once; Noise is large enough to be read on a thread.
    std::ofstream(m_folder / "Broken.ogg") << "not a sound at all";
    std::ofstream(m_folder / "Noise.ogg") << std::string(300000, 'x');
    player();
    m_log.lines.clear();
    for (int i = 0; i < 3; ++i) {
        for (const char* asset : {"Missing", "Broken", "Noise"}) {
            EXPECT_EQ(start(asset), -1) << asset;
            m_channels.back()->setVolume(0.5);
        }
    }
    ASSERT_EQ(m_log.lines.size(), 3U);
    EXPECT_NE(m_log.lines[0].find("Missing.ogg"), std::string::npos);
    EXPECT_NE(m_log.lines[1].find("Broken.ogg"), std::string::npos);
    EXPECT_NE(m_log.lines[2].find("Noise.ogg"), std::string::npos);
    EXPECT_GE(start("Blip"), 0);
}

TEST_F(MixerSoundPlayerTest, AFileThatIsNoRegularOneOrTooLargeIsSilentWithOneLineNamingIt) {
    // A FIFO would hold the game on opening it, /dev/zero would be read without end; the large
    // file is read on a thread, as music is.
    ::mkfifo((m_folder / "Pipe.ogg").c_str(), 0600);
    fs::create_symlink("/dev/zero", m_folder / "Zero.ogg");
    std::ofstream(m_folder / "Huge.ogg") << std::string(MixerSoundPlayer::kSoundBytes + 1, 'x');
    player();
    m_log.lines.clear();
    for (const char* asset : {"Pipe", "Zero", "Huge"}) {
        EXPECT_EQ(start(asset), -1) << asset;
    }
    EXPECT_EQ(m_log.lines,
              (std::vector<std::string>{
                  "sound: " + (m_folder / "Pipe.ogg").string() +
                      " is a FIFO, not a regular file; it stays silent",
                  "sound: " + (m_folder / "Zero.ogg").string() +
                      " is a device, not a regular file; it stays silent",
                  "sound: " + (m_folder / "Huge.ogg").string() +
                      " is 4194305 bytes, over the limit of 4 MiB for a sound; it stays silent"}));
    EXPECT_GE(start("Blip"), 0);
}

TEST_F(MixerSoundPlayerTest, APieceOfMusicCutShortPlaysWhatItHolds) {
    const fs::path music = fs::path(BW_ASSETS_DIR) / "sounds" / "PlayMusic.ogg";
    std::ifstream in(music, std::ios::binary);
    std::string head(300000, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(m_folder / "Cut.ogg", std::ios::binary) << head;
    const int channel = start("Cut");
    ASSERT_GE(channel, 0);
    const Mix_Chunk* played = Mix_GetChunk(channel);
    ASSERT_NE(played, nullptr);
    EXPECT_GT(played->alen, 0U);
}

TEST_F(MixerSoundPlayerTest, WithoutADeviceOneLineAndEverythingElseWorksSilently) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    player();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);

    EXPECT_FALSE(player().deviceOpen());
    ASSERT_EQ(m_log.lines.size(), 1U);
    EXPECT_TRUE(m_log.lines[0].starts_with("sound: no audio")) << m_log.lines[0];
    EXPECT_EQ(start("Hum", 999), -1);
    m_channels.back()->setVolume(0.4);
    player().stopAll();
    SDL_Event added{};
    added.type = SDL_AUDIODEVICEADDED;
    player().handle(added);
    EXPECT_EQ(start("Blip"), -1);
    EXPECT_EQ(m_log.lines.size(), 1U);
}

TEST_F(MixerSoundPlayerTest, ARemovedDeviceSilencesEverythingAndADeviceBackSoundsAgain) {
    const int playing = start("Hum", 999);
    ASSERT_GE(playing, 0);
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    removed.adevice.iscapture = 0;
    player().handle(removed);
    EXPECT_FALSE(player().deviceOpen());
    m_channels.back()->setVolume(0.3);
    EXPECT_EQ(start("Blip"), -1);
    player().stopAll();
    player().handle(removed);

    SDL_Event microphone{};
    microphone.type = SDL_AUDIODEVICEADDED;
    microphone.adevice.iscapture = 1;
    player().handle(microphone);
    EXPECT_FALSE(player().deviceOpen());

    SDL_Event added{};
    added.type = SDL_AUDIODEVICEADDED;
    player().handle(added);
    ASSERT_TRUE(player().deviceOpen());
    const int again = start("Hum");
    ASSERT_GE(again, 0);
    EXPECT_EQ(Mix_Playing(again), 1);
    EXPECT_EQ(m_log.lines.back(), "sound: an audio device is back");
}

TEST_F(MixerSoundPlayerTest, SoundsAndChannelsOutlivingThePlayerStaySilent) {
    auto sound = player().createSound("Hum");
    auto channel = sound->play(1);
    m_player.reset();
    channel->setVolume(0.5);
    auto late = sound->play(3);
    late->setVolume(1);
    EXPECT_EQ(channelOf(*late), -1);
}

TEST_F(MixerSoundPlayerTest, EveryOneOfTheGamesSoundsDecodes) {
    const fs::path sounds = fs::path(BW_ASSETS_DIR) / "sounds";
    MixerSoundPlayer game(sounds, m_log);
    m_log.lines.clear();
    // A short sound plays at once and may end, and its mixer channel be taken again, while the
    // music is decoded: each is looked at as soon as it should play.
    std::vector<std::pair<std::string, std::unique_ptr<SoundChannel>>> waiting;
    for (const char* asset :
         {"Click", "StarSoundSFX", "StarWin2", "CompleteSFX", "StarWin3", "FailedPoints",
          "BouncedDown", "JumpBasic", "JumpHard", "LandingSoundSoft", "LongJump", "SpendMoney",
          "CoinSound", "PlayMusic", "MusicBosst", "IntroMusic"}) {
        auto channel = game.createSound(asset)->play(1);
        if (channelOf(*channel) < 0) {
            waiting.emplace_back(asset, std::move(channel));
        }
    }
    game.finishDecoding();
    for (const auto& [asset, channel] : waiting) {
        EXPECT_GE(channelOf(*channel), 0) << asset;
    }
    EXPECT_LE(waiting.size(), 2U) << "only the two pieces of music are decoded on a thread";
    EXPECT_EQ(m_log.lines, std::vector<std::string>{});
}

TEST_F(MixerSoundPlayerTest, ALargeFileIsDecodedOnAThreadAndItsStartPlaysOnceItIsReady) {
    auto channel = player().createSound("Hum")->play(999);
    EXPECT_EQ(channelOf(*channel), -1) << "the start waits for its sound";
    channel->setVolume(0.4);
    ASSERT_TRUE(handEventsUntil([&] { return channelOf(*channel) >= 0; }))
        << "the decoding thread's event starts it";
    const int number = channelOf(*channel);
    EXPECT_EQ(Mix_Playing(number), 1);
    EXPECT_EQ(Mix_Volume(number, -1), 51) << "the volume set while it waited";
    channel->setVolume(1);
    EXPECT_EQ(Mix_Volume(number, -1), MIX_MAX_VOLUME);
    // Decoded once: the next start plays at once.
    fs::remove(m_folder / "Hum.ogg");
    auto again = player().createSound("Hum")->play(1);
    EXPECT_GE(channelOf(*again), 0);
}

TEST_F(MixerSoundPlayerTest, StartsWaitingForTheirSoundEndWithStopAllOrTheDevice) {
    auto stopped = player().createSound("Hum")->play(999);
    player().stopAll();
    player().finishDecoding();
    EXPECT_EQ(channelOf(*stopped), -1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "stopping everything stops what waits as well";

    writeTone(m_folder / "Drone.ogg", 20000);
    auto waiting = player().createSound("Drone")->play(999);
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    player().handle(removed);
    SDL_Event added{};
    added.type = SDL_AUDIODEVICEADDED;
    player().handle(added);
    ASSERT_TRUE(player().deviceOpen());
    player().finishDecoding();
    EXPECT_EQ(channelOf(*waiting), -1) << "a start from before the device went stays silent";
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_GE(start("Drone"), 0) << "decoded again for the new device";
}

TEST_F(MixerSoundPlayerTest, APieceStoppedWhileItWasDecodedIsLetGoOnceItIsReady) {
    // Going from the menu into a level stops the menu's music while it may still be decoding and
    // starts the level's: only the one that plays is kept.
    writeTone(m_folder / "Drone.ogg", 20000);
    auto stopped = player().createSound("Hum")->play(999);
    player().stopAll();
    auto drone = player().createSound("Drone")->play(999);
    // Let go before the next piece is decoded, not beside it.
    fs::remove(m_folder / "Hum.ogg");
    EXPECT_EQ(start("Hum"), -1) << "nothing played it: let go";
    ASSERT_GE(channelOf(*drone), 0);
    fs::remove(m_folder / "Drone.ogg");
    EXPECT_GE(start("Drone"), 0) << "it plays: kept";
    EXPECT_EQ(channelOf(*stopped), -1);
}

// The level's and the menu's music loop for as long as their screen lasts: the last sample of a
// piece must lead into its first as smoothly as its samples follow one another.
TEST_F(MixerSoundPlayerTest, TheLoopingMusicJoinsItsEndToItsStartWithoutAJump) {
    MixerSoundPlayer game(fs::path(BW_ASSETS_DIR) / "sounds", m_log);
    for (const char* asset : {"PlayMusic", "IntroMusic"}) {
        auto channel = game.createSound(asset)->play(1);
        game.finishDecoding();
        const Mix_Chunk* played = Mix_GetChunk(channelOf(*channel));
        ASSERT_NE(played, nullptr) << asset;
        const std::span samples(reinterpret_cast<const std::int16_t*>(played->abuf),
                                played->alen / 2);
        for (std::size_t side = 0; side < 2; ++side) {
            std::vector<int> steps;
            for (std::size_t i = side + 2; i < samples.size(); i += 2) {
                steps.push_back(std::abs(samples[i] - samples[i - 2]));
            }
            std::sort(steps.begin(), steps.end());
            const int seam = std::abs(samples[side] - samples[samples.size() - 2 + side]);
            EXPECT_LE(seam, steps[steps.size() * 99 / 100]) << asset << " side " << side;
        }
        game.stopAll();
    }
}

// The music is decoded by libvorbisfile straight into one buffer; it must play what the mixer's
// own loader would have decoded.
TEST_F(MixerSoundPlayerTest, TheGamesMusicPlaysTheSamplesTheMixersOwnLoaderGives) {
    const fs::path sounds = fs::path(BW_ASSETS_DIR) / "sounds";
    MixerSoundPlayer game(sounds, m_log);
    for (const char* asset : {"PlayMusic", "IntroMusic"}) {
        auto channel = game.createSound(asset)->play(1);
        game.finishDecoding();
        const int number = channelOf(*channel);
        ASSERT_GE(number, 0) << asset;
        const Mix_Chunk* played = Mix_GetChunk(number);
        Mix_Chunk* reference =
            Mix_LoadWAV((sounds / (std::string(asset) + ".ogg")).string().c_str());
        ASSERT_NE(played, nullptr);
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(played->alen, reference->alen) << asset;
        const auto* ours = reinterpret_cast<const std::int16_t*>(played->abuf);
        const auto* theirs = reinterpret_cast<const std::int16_t*>(reference->abuf);
        int largest = 0;
        for (Uint32 i = 0; i < std::min(played->alen, reference->alen) / 2; ++i) {
            largest = std::max(largest, std::abs(ours[i] - theirs[i]));
        }
        EXPECT_LE(largest, 2) << asset << ": samples apart by more than rounding";
        Mix_FreeChunk(reference);
        game.stopAll();
    }
}

}  // namespace
}  // namespace bw::platform::native

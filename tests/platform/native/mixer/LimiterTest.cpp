#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

#include "platform/native/mixer/Limiter.h"
#include "support/SamplePeak.h"

namespace bw::platform::native {
namespace {

using bw::testing::peakOf;

constexpr int kRate = 44100;
constexpr int kLookAhead = 66;
constexpr int kHeadroom = 4;
constexpr double kCeiling = 0.891 * 32767;

/// The limiter as the mixer's output has it: stereo, sounds mixed four times quieter.
Limiter::Settings mixerSettings() {
    return Limiter::Settings{.channels = 2,
                             .lookAheadFrames = kLookAhead,
                             .ceiling = 0.891,
                             .makeUp = kHeadroom,
                             .releaseFrames = kRate * 0.05};
}

/// `frames` stereo frames of a tone of `amplitude` at `hz`, starting and ending at once.
std::vector<std::int16_t> tone(double hz, double amplitude, int frames) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        const auto value = static_cast<std::int16_t>(
            std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * i / kRate)));
        samples.insert(samples.end(), {value, value});
    }
    return samples;
}

/// The tones added together by SDL at the mixer's volume for them, as the mixer adds channels.
std::vector<std::int16_t> mixed(const std::vector<std::vector<std::int16_t>>& sounds) {
    std::size_t longest = 0;
    for (const auto& sound : sounds) {
        longest = std::max(longest, sound.size());
    }
    std::vector<std::int16_t> out(longest, 0);
    for (const auto& sound : sounds) {
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data()),
                           reinterpret_cast<const Uint8*>(sound.data()), AUDIO_S16SYS,
                           static_cast<Uint32>(sound.size() * 2), SDL_MIX_MAXVOLUME / kHeadroom);
    }
    return out;
}

/// The samples through a limiter in blocks of `block` frames, followed by enough silence to let
/// the delayed end out; the delay is taken off again.
std::vector<std::int16_t> limited(std::vector<std::int16_t> samples, Limiter& limiter,
                                  std::size_t block = 1024) {
    samples.resize(samples.size() + 2 * kLookAhead, 0);
    for (std::size_t at = 0; at < samples.size(); at += 2 * block) {
        limiter.process(std::span(samples).subspan(at, std::min(2 * block, samples.size() - at)));
    }
    samples.erase(samples.begin(), samples.begin() + 2 * kLookAhead);
    return samples;
}

TEST(LimiterTest, ManyLoudSoundsMixedTogetherStayBelowTheCeiling) {
    // Four sounds near full scale at once, the most the mixer's headroom holds: 3.5 times full
    // scale after the make-up.
    std::vector<std::vector<std::int16_t>> sounds;
    for (const double hz : {220.0, 330.0, 440.0, 550.0}) {
        sounds.push_back(tone(hz, 29000, kRate / 2));
    }
    const auto input = mixed(sounds);
    ASSERT_GT(peakOf(input) * kHeadroom, 3 * 32767) << "the sum goes far beyond full scale";
    Limiter limiter(mixerSettings());
    const auto output = limited(input, limiter);
    EXPECT_LE(peakOf(output), std::lround(kCeiling));
    EXPECT_GT(peakOf(output), std::lround(kCeiling * 0.9)) << "turned down, not away";
}

TEST(LimiterTest, ASoundBelowTheCeilingComesOutAsItWasMixedOnlyLater) {
    const auto input = mixed({tone(440, 28000, kRate / 4), tone(97, 1000, kRate / 4)});
    ASSERT_LT(peakOf(input) * kHeadroom, kCeiling);
    Limiter limiter(mixerSettings());
    const auto output = limited(input, limiter);
    ASSERT_EQ(output.size(), input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        ASSERT_EQ(output[i], input[i] * kHeadroom) << "sample " << i;
    }
    EXPECT_EQ(limiter.gain(), 1.0);
}

// A steady level that turns loud and back shows the gain itself: it must fall ahead of the loud
// stretch and rise after it in small steps, never jump (a jump of the gain is a click).
TEST(LimiterTest, TheGainNeverJumpsSoALoudSoundDoesNotClick) {
    constexpr std::int16_t kQuiet = 5000;  // 20,000 after the make-up
    constexpr std::int16_t kLoud = 20000;  // 80,000: 2.4 times full scale
    std::vector<std::int16_t> input(2 * 14000, kQuiet);
    std::fill(input.begin() + 2 * 1000, input.begin() + 2 * 3000, kLoud);
    Limiter limiter(mixerSettings());
    const auto output = limited(input, limiter);
    EXPECT_LE(peakOf(output), std::lround(kCeiling));
    std::vector<double> gains;
    for (std::size_t i = 0; i < output.size(); i += 2) {
        gains.push_back(static_cast<double>(output[i]) / (input[i] * kHeadroom));
    }
    double largestStep = 0;
    for (std::size_t i = 1; i < gains.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(gains[i] - gains[i - 1]));
    }
    EXPECT_LE(largestStep, 1.0 / kLookAhead);
    EXPECT_LT(gains[1000 - kLookAhead / 2], 0.9) << "turned down ahead of the loud stretch";
    EXPECT_NEAR(gains[2000], kCeiling / (kLoud * kHeadroom), 1e-3) << "held while it lasts";
    EXPECT_NEAR(gains.back(), 1.0, 1e-2) << "back up a quarter of a second after it";
}

TEST(LimiterTest, TheOutputDoesNotDependOnHowTheMixerCutsItIntoBuffers) {
    const auto input =
        mixed({tone(440, 30000, 6000), tone(660, 30000, 6000), tone(880, 30000, 6000)});
    Limiter whole(mixerSettings());
    const auto expected = limited(input, whole, input.size());
    for (const std::size_t block : {1U, 7U, 512U, 1024U}) {
        SCOPED_TRACE(block);
        Limiter limiter(mixerSettings());
        EXPECT_EQ(limited(input, limiter, block), expected);
    }
}

}  // namespace
}  // namespace bw::platform::native

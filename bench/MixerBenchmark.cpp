#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <benchmark/benchmark.h>

#include "platform/native/mixer/MixerSoundPlayer.h"

namespace {

class QuietLog final : public bw::platform::DebugLog {
public:
    void write(std::string_view /*line*/) override {}
};

/// What the game does at every effect: a new sound of an asset already decoded, started once,
/// its channel set to the effects' volume. The mixer runs on SDL's dummy driver unless another
/// is chosen; every few hundred starts all channels are halted, as a level start would.
void BM_CreateAndStartCachedSound(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    QuietLog log;
    bw::platform::native::MixerSoundPlayer player(std::filesystem::path(BW_ASSETS_DIR) / "sounds",
                                                  log);
    player.createSound("JumpBasic");
    int started = 0;
    for (auto _ : state) {
        auto sound = player.createSound("JumpBasic");
        auto channel = sound->play(1);
        channel->setVolume(0.6);
        benchmark::DoNotOptimize(channel);
        if (++started == 256) {
            state.PauseTiming();
            player.stopAll();
            started = 0;
            state.ResumeTiming();
        }
    }
    state.counters["device"] = player.deviceOpen() ? 1 : 0;
}
BENCHMARK(BM_CreateAndStartCachedSound);

/// What a change of screen costs the window's thread when the music changes: the game's two
/// pieces started by turns, each let go while the other played, so that every start decodes its
/// piece again. Timed is the start alone; waiting for the decoding and stopping are not.
void BM_StartMusicThatWasLetGo(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    QuietLog log;
    bw::platform::native::MixerSoundPlayer player(std::filesystem::path(BW_ASSETS_DIR) / "sounds",
                                                  log);
    bool intro = true;
    for (auto _ : state) {
        auto channel = player.createSound(intro ? "IntroMusic" : "PlayMusic")->play(999);
        benchmark::DoNotOptimize(channel);
        state.PauseTiming();
        player.finishDecoding();
        player.stopAll();
        intro = !intro;
        state.ResumeTiming();
    }
    state.counters["device"] = player.deviceOpen() ? 1 : 0;
}
BENCHMARK(BM_StartMusicThatWasLetGo)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

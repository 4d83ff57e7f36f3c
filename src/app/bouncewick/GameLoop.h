#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace bw::runtime {
class Stage;
}

namespace bw::app {

/// Runs the stage's ticks at a fixed 30 per second of real time, however often frames are drawn:
/// the time of each frame is added up and every whole tick's worth runs. After a stall only a few
/// ticks catch up; the rest of the lost time is dropped rather than played back in a rush.
class GameLoop {
public:
    static constexpr int kTicksPerSecond = 30;
    /// The most ticks one frame runs.
    static constexpr int kMaxCatchUpTicks = 3;
    /// The tick on which the root enters its menu frame, after which a start label applies.
    static constexpr std::uint64_t kStartTick = 5;

    /// How the run goes.
    struct Settings {
        /// Where the root goes and stops right after kStartTick; empty for nowhere.
        std::string startLabel;
        /// How many ticks run in all; none for no end.
        std::optional<std::uint64_t> tickLimit;
        /// Runs right before every tick, for input that the game reads once a tick; may be empty.
        std::function<void()> beforeTick = {};
    };

    /// Ticks `stage`, which must outlive the loop.
    GameLoop(runtime::Stage& stage, Settings settings);

    /// Adds a frame's real time and runs the ticks that are due, stopping once finished(); returns
    /// how many ran.
    int advance(std::chrono::nanoseconds elapsed);

    /// The real time until the next tick is due.
    [[nodiscard]] std::chrono::nanoseconds untilNextTick() const;

    /// Whether the run is over: the tick limit is reached or the game asked to end.
    [[nodiscard]] bool finished() const;

private:
    runtime::Stage& m_stage;
    Settings m_settings;
    // Time owed, in nanoseconds times kTicksPerSecond, so that a tick is exactly one second's
    // worth and no rounding builds up.
    std::int64_t m_owed = 0;
};

}  // namespace bw::app

/*
 * Turns real time into whole stage ticks: advance() adds each frame's time to m_owed and spends it
 * tick by tick, and untilNextTick() tells how much is still lacking.
 */
#include "app/bouncewick/GameLoop.h"

#include <algorithm>
#include <utility>

#include "runtime/Clip.h"
#include "runtime/Stage.h"

namespace bw::app {

namespace {

constexpr std::int64_t kTick = std::chrono::nanoseconds(std::chrono::seconds(1)).count();

}  // namespace

GameLoop::GameLoop(runtime::Stage& stage, Settings settings)
    : m_stage(stage), m_settings(std::move(settings)) {}

int GameLoop::advance(std::chrono::nanoseconds elapsed) {
    // Negative time counts as zero, and the upper bound keeps the multiplication below far from
    // overflow.
    const std::int64_t added = std::clamp<std::int64_t>(elapsed.count(), 0, kTick);
    // A 20 ms frame adds 600,000,000, so the second one reaches 1,200,000,000: one tick runs and
    // 200,000,000 stays owed.
    m_owed = std::min(m_owed + added * kTicksPerSecond, kMaxCatchUpTicks * kTick);
    int ran = 0;
    while (m_owed >= kTick && !finished()) {
        m_owed -= kTick;
        if (m_settings.beforeTick) {
            m_settings.beforeTick();
        }
        m_stage.tick();
        ++ran;
        if (m_stage.ticks() == kStartTick && !m_settings.startLabel.empty() && m_stage.root()) {
            m_stage.root()->gotoAndStop(m_settings.startLabel);
        }
    }
    return ran;
}

std::chrono::nanoseconds GameLoop::untilNextTick() const {
    const std::int64_t missing = std::max<std::int64_t>(kTick - m_owed, 0);
    // Rounds up, so that waiting this long is enough: a whole missing tick gives 33,333,334 ns,
    // not 33,333,333.
    return std::chrono::nanoseconds((missing + kTicksPerSecond - 1) / kTicksPerSecond);
}

bool GameLoop::finished() const {
    return (m_settings.tickLimit && m_stage.ticks() >= *m_settings.tickLimit) ||
           m_stage.platform().application.exitRequested();
}

}  // namespace bw::app

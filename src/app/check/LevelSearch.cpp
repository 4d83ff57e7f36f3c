#include "app/check/LevelSearch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "app/sim/ScenarioRunner.h"
#include "runtime/Ref.h"
#include "runtime/Stage.h"

namespace bw::app::check {

namespace {

using Clock = std::chrono::steady_clock;
using Hold = Step::Hold;

/// The level clip's frames: "GameComplate" plays 6 to 10, "GameOver" 11 to 14.
constexpr int kCompleteFrame = 6;
constexpr int kCompleteRestFrame = 10;
constexpr int kGameOverFrame = 11;
/// Places closer than this (in pixels) count as the same for keeping one attempt per place.
constexpr double kPlaceGrid = 10;

enum class Ending { Playing, Completed, Failed };

/// What a continuation led to.
struct Outcome {
    Ending ending = Ending::Playing;
    /// The tick of its last step at which the level was completed, from 1.
    std::uint64_t completedAfter = 0;
    double height = 0;
    double x = 0;
    double scroll = 0;
    bool canJump = false;
};

/// Plays attempts from start-up in one runner, whose layouts are read once.
class Player {
public:
    explicit Player(const LevelSearch::Settings& settings)
        : m_runner(optionsOf(settings), m_silent, m_errors) {}

    /// Plays `attempt` from start-up; the last step tick by tick.
    Outcome play(const Attempt& attempt) {
        Outcome outcome;
        if (!m_runner.start()) {
            outcome.ending = Ending::Failed;
            return outcome;
        }
        for (const auto& line : attempt.openingLines()) {
            m_runner.runLine(line);
        }
        Hold held = Hold::None;
        const auto& steps = attempt.steps();
        for (std::size_t index = 0; index < steps.size(); ++index) {
            for (const auto& line : Attempt::inputLines(held, steps[index])) {
                m_runner.runLine(line);
            }
            held = steps[index].hold;
            if (index + 1 < steps.size()) {
                m_runner.runLine("tick " + std::to_string(attempt.stepTicks()));
                continue;
            }
            for (std::uint64_t tick = 1; tick <= attempt.stepTicks(); ++tick) {
                m_runner.runLine("tick");
                if (frame() >= kCompleteFrame && frame() <= kCompleteRestFrame) {
                    outcome.ending = Ending::Completed;
                    outcome.completedAfter = tick;
                    return outcome;
                }
            }
        }
        const int at = frame();
        if (at >= kGameOverFrame) {
            outcome.ending = Ending::Failed;
        } else if (at >= kCompleteFrame) {
            outcome.ending = Ending::Completed;
        }
        auto& stage = *m_runner.stage();
        const auto player = stage.find("playGame.player1");
        outcome.height = -player.y();
        outcome.x = player.x();
        outcome.scroll = stage.find("playGame").y();
        const auto jump = stage.find("gameButtons.jumpBtnControl.jumpBtn");
        outcome.canJump = jump && jump.get()->shownOnStage();
        return outcome;
    }

    /// Whether the level can be played at all: the label leads to a level clip.
    bool levelShown(const Attempt& attempt) {
        if (!m_runner.start()) {
            return false;
        }
        for (const auto& line : attempt.openingLines()) {
            if (m_runner.runLine(line) != 0) {
                return false;
            }
        }
        return static_cast<bool>(m_runner.stage()->find("playGame"));
    }

    [[nodiscard]] std::string errors() const { return m_errors.str(); }

private:
    static sim::SimOptions optionsOf(const LevelSearch::Settings& settings) {
        sim::SimOptions options;
        options.seed = settings.seed;
        options.assets = settings.assets;
        return options;
    }

    int frame() {
        const auto level = m_runner.stage()->find("playGame");
        return level ? level.currentFrame() : 0;
    }

    std::ostringstream m_silent;
    std::ostringstream m_errors;
    sim::ScenarioRunner m_runner;
};

struct Candidate {
    Attempt attempt;
    Outcome outcome;
};

std::vector<Step> choicesAfter(const Candidate& candidate) {
    std::vector<Step> choices;
    for (const Hold hold : {Hold::None, Hold::Left, Hold::Right}) {
        choices.push_back({hold, false});
        if (candidate.outcome.canJump) {
            choices.push_back({hold, true});
        }
    }
    return choices;
}

}  // namespace

LevelSearch::LevelSearch(Settings settings) : m_settings(std::move(settings)) {}

LevelSearch::Result LevelSearch::run() const {
    Result result;
    const auto deadline = Clock::now() + m_settings.limit;
    Player player(m_settings);
    const Attempt start(m_settings.label, m_settings.stepTicks);
    if (!player.levelShown(start)) {
        const auto errors = player.errors();
        result.error = errors.empty() ? "the root has no level at '" + m_settings.label + "'"
                                      : errors.substr(0, errors.find('\n'));
        return result;
    }

    std::vector<Candidate> beam{{start, player.play(start)}};
    beam.front().outcome.canJump = true;
    const std::uint64_t maxSteps = m_settings.maxTicks / m_settings.stepTicks;
    for (std::uint64_t depth = 0; depth < maxSteps && !beam.empty(); ++depth) {
        // One attempt per place: the highest, and of equals the first found.
        using Place = std::tuple<long, long, long, int, bool>;
        std::map<Place, Candidate> kept;
        for (const auto& parent : beam) {
            for (const Step step : choicesAfter(parent)) {
                if (Clock::now() >= deadline) {
                    return result;
                }
                Attempt attempt = parent.attempt.then(step);
                const Outcome outcome = player.play(attempt);
                ++result.branches;
                if (outcome.ending == Ending::Failed) {
                    ++result.failedBranches;
                    continue;
                }
                if (outcome.ending == Ending::Completed) {
                    result.completed = true;
                    result.ticks = depth * m_settings.stepTicks + outcome.completedAfter;
                    std::ostringstream comment;
                    comment << m_settings.label << " completed by bouncewick-check in "
                            << result.ticks << " ticks after the idle wait";
                    // Four ticks more bring the level clip to rest under the completed screen.
                    result.script = attempt.script(outcome.completedAfter + 4, comment.str());
                    return result;
                }
                const Place place{std::lround(outcome.x / kPlaceGrid),
                                  std::lround(outcome.height / kPlaceGrid),
                                  std::lround(outcome.scroll / kPlaceGrid),
                                  static_cast<int>(step.hold), outcome.canJump};
                auto found = kept.find(place);
                if (found == kept.end()) {
                    kept.emplace(place, Candidate{std::move(attempt), outcome});
                }
            }
        }
        std::vector<Candidate> next;
        next.reserve(kept.size());
        for (auto& [place, candidate] : kept) {
            next.push_back(std::move(candidate));
        }
        std::stable_sort(next.begin(), next.end(), [](const Candidate& a, const Candidate& b) {
            return a.outcome.height > b.outcome.height;
        });
        if (next.size() > static_cast<std::size_t>(m_settings.beamWidth)) {
            next.erase(next.begin() + m_settings.beamWidth, next.end());
        }
        beam = std::move(next);
    }
    return result;
}

}  // namespace bw::app::check

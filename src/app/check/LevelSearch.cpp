#include "app/check/LevelSearch.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "play/Falling.h"
#include "runtime/Ref.h"
#include "runtime/Stage.h"
#include "scenario/ScenarioRunner.h"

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
/// The width of the columns of the stage that the beam keeps one attempt of each.
constexpr double kColumnWidth = 60;
/// A footing this much lower than the one before is a fall.
constexpr double kFallDepth = 40;
/// How much the height in the air counts beside the height of the last footing.
constexpr double kAirWeight = 0.25;
/// What a star bubble collected counts for, in pixels of height, when the search wants stars:
/// more than any level is tall.
constexpr double kStarWeight = 100000;

/// The top edge of the row of on-screen controls at the bottom of the stage.
constexpr double kControlRowTop = 606;

/// The root's top scroll zones run a cycle of this many ticks that entering a level does not
/// restart.
constexpr std::uint64_t kScrollCycleTicks = 5;

/// The most ticks after the landing on the final platform for the level to come to rest.
constexpr std::uint64_t kSettleTicks = 40;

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
    /// Whether the character kept its height over the last tick: it stands on something.
    bool standing = false;
    /// The star bubbles collected so far.
    int stars = 0;
};

/// Plays attempts from start-up in one runner, whose layouts are read once.
class Player {
public:
    explicit Player(const LevelSearch::Settings& settings)
        : m_runner(optionsOf(settings), m_silent, m_errors) {}

    /// Plays `attempt` from start-up; the last step tick by tick.
    Outcome play(const Attempt& attempt) {
        Outcome outcome;
        if (!open(attempt)) {
            outcome.ending = Ending::Failed;
            return outcome;
        }
        Hold held = Hold::None;
        double before = height();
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
                before = height();
                m_runner.runLine("tick");
                if (frame() >= kCompleteFrame && frame() <= kCompleteRestFrame) {
                    outcome.ending = Ending::Completed;
                    outcome.completedAfter = tick;
                    outcome.stars = starsCollected();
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
        outcome.standing = outcome.height == before;
        outcome.stars = starsCollected();
        outcome.x = player.x();
        outcome.scroll = stage.find("playGame").y();
        const auto jump = stage.find("gameButtons.jumpBtnControl.jumpBtn");
        outcome.canJump = jump && jump.get()->shownOnStage();
        return outcome;
    }

    /// What an attempt did from its step `from` on, played tick by tick from there.
    struct Trace {
        Ending ending = Ending::Playing;
        /// After each step from `from`: the height at which the character last stood.
        std::vector<double> footings;
        /// Before each step from `from`: whether the jump button was shown.
        std::vector<bool> canJump;
    };

    /// Plays `attempt` from start-up, its steps before `from` at once, then tick by tick; the
    /// character stood last at `footing` before step `from`.
    Trace trace(const Attempt& attempt, std::size_t from, double footing) {
        Trace result;
        if (!open(attempt)) {
            result.ending = Ending::Failed;
            return result;
        }
        Hold held = Hold::None;
        const auto& steps = attempt.steps();
        for (std::size_t index = 0; index < steps.size(); ++index) {
            if (index >= from) {
                const auto jump = m_runner.stage()->find("gameButtons.jumpBtnControl.jumpBtn");
                result.canJump.push_back(jump && jump.get()->shownOnStage());
            }
            for (const auto& line : Attempt::inputLines(held, steps[index])) {
                m_runner.runLine(line);
            }
            held = steps[index].hold;
            if (index < from) {
                m_runner.runLine("tick " + std::to_string(attempt.stepTicks()));
                continue;
            }
            for (std::uint64_t tick = 1; tick <= attempt.stepTicks(); ++tick) {
                const double before = height();
                m_runner.runLine("tick");
                if (frame() >= kGameOverFrame) {
                    result.ending = Ending::Failed;
                    return result;
                }
                if (frame() >= kCompleteFrame) {
                    result.ending = Ending::Completed;
                    return result;
                }
                if (height() == before) {
                    footing = height();
                }
            }
            result.footings.push_back(footing);
        }
        return result;
    }

    /// After a completion `completedAfter` ticks into the attempt's last step: how many ticks of
    /// that step the script must run for the level clip to rest under the completed screen, or
    /// none when it does not come to rest there (the landing is taken again, or the level fails).
    std::optional<std::uint64_t> settle(const Attempt& attempt, std::uint64_t completedAfter) {
        play(attempt);
        for (std::uint64_t extra = 0; extra <= kSettleTicks; ++extra) {
            const auto level = m_runner.stage()->find("playGame");
            if (level.currentFrame() == kCompleteRestFrame && !level.playing()) {
                return completedAfter + extra;
            }
            m_runner.runLine("tick");
        }
        return std::nullopt;
    }

    /// How the winning attempt `attempt` kept the character in sight (see LevelSearch), into
    /// `result`.
    void measureSight(const Attempt& attempt, LevelSearch::Result& result) {
        if (!open(attempt)) {
            return;
        }
        Hold held = Hold::None;
        std::uint64_t stretch = 0;
        for (const auto& step : attempt.steps()) {
            for (const auto& line : Attempt::inputLines(held, step)) {
                m_runner.runLine(line);
            }
            held = step.hold;
            for (std::uint64_t tick = 1; tick <= attempt.stepTicks(); ++tick) {
                m_runner.runLine("tick");
                if (frame() >= kCompleteFrame) {
                    return;
                }
                const auto& stage = *m_runner.stage();
                const auto box = stage.find("playGame.player1").bounds();
                const auto feet = stage.find("playGame.player1.Player1Base").bounds();
                const bool unseen =
                    box && (box->bottom <= 0 || box->top > play::Falling::kSightLine);
                stretch = unseen ? stretch + 1 : 0;
                result.outOfSightTicks += unseen ? 1 : 0;
                result.longestOutOfSight = std::max(result.longestOutOfSight, stretch);
                result.controlRowTicks += feet && feet->bottom > kControlRowTop ? 1 : 0;
            }
        }
    }

    /// How many ticks from the level's first tick a player who does nothing survives, into
    /// `result`: watched for at most `limit` ticks, on the level entered from the menu and on the
    /// level tried again at each step of the root's scroll cycle (which a retry does not
    /// restart), the least of them.
    void measureIdleSurvival(const Attempt& start, std::uint64_t limit,
                             LevelSearch::Result& result) {
        result.idleSurvival = limit;
        result.idleSurvives = true;
        for (std::uint64_t retryAfter = 0; retryAfter <= kScrollCycleTicks; ++retryAfter) {
            if (!open(start, false)) {
                return;
            }
            if (retryAfter > 0) {
                m_runner.runLine("tick " + std::to_string(retryAfter));
                m_runner.runLine("goto playGame reTry stop");
            }
            // The idle wait is ticked here one by one.
            for (std::uint64_t tick = 1; tick <= result.idleSurvival; ++tick) {
                m_runner.runLine("tick");
                if (frame() >= kGameOverFrame) {
                    result.idleSurvival = tick - 1;
                    result.idleSurvives = false;
                    break;
                }
            }
        }
    }

    /// Whether the level can be played at all: the label leads to a level clip.
    bool levelShown(const Attempt& attempt) {
        return open(attempt) && static_cast<bool>(m_runner.stage()->find("playGame"));
    }

    [[nodiscard]] std::string errors() const { return m_errors.str(); }

private:
    static scenario::SimOptions optionsOf(const LevelSearch::Settings& settings) {
        scenario::SimOptions options;
        options.seed = settings.seed;
        options.assets = settings.assets;
        return options;
    }

    /// Plays the start-up and enters the attempt's level, then waits its idle ticks unless
    /// `idle` is false; false when the game cannot be started or a line of that fails.
    bool open(const Attempt& attempt, bool idle = true) {
        if (!m_runner.start()) {
            return false;
        }
        auto lines = attempt.openingLines();
        if (!idle) {
            lines.pop_back();
        }
        return std::all_of(lines.begin(), lines.end(),
                           [this](const std::string& line) { return m_runner.runLine(line) == 0; });
    }

    double height() { return -m_runner.stage()->find("playGame.player1").y(); }

    int starsCollected() {
        const double stars = m_runner.stage()->find("PlayerInfoHolder.starsPoints").number();
        return std::isfinite(stars) ? static_cast<int>(stars) : 0;
    }

    int frame() {
        const auto level = m_runner.stage()->find("playGame");
        return level ? level.currentFrame() : 0;
    }

    std::ostringstream m_silent;
    std::ostringstream m_errors;
    scenario::ScenarioRunner m_runner;
};

struct Candidate {
    Attempt attempt;
    Outcome outcome;
    /// The height at which the attempt last stood ready to jump.
    double footing = 0;
    /// What one star collected counts for: 0 when the search does not want stars.
    double starWeight = 0;

    /// Stars (when wanted) count most, then where the attempt stands; how high it is now settles
    /// the rest.
    [[nodiscard]] double score() const {
        return starWeight * outcome.stars + footing + kAirWeight * outcome.height;
    }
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

/// The best `width` of `ranked` (best first), and among them the best of every column of the
/// stage first, so that the beam keeps attempts all across it and not only the highest jumps.
std::vector<Candidate> select(std::vector<Candidate> ranked, std::size_t width) {
    std::vector<Candidate> chosen;
    std::vector<bool> taken(ranked.size(), false);
    std::map<long, bool> columns;
    for (std::size_t index = 0; index < ranked.size() && chosen.size() < width; ++index) {
        const long column = std::lround(std::floor(ranked[index].outcome.x / kColumnWidth));
        if (!columns[column]) {
            columns[column] = true;
            taken[index] = true;
            chosen.push_back(ranked[index]);
        }
    }
    for (std::size_t index = 0; index < ranked.size() && chosen.size() < width; ++index) {
        if (!taken[index]) {
            chosen.push_back(std::move(ranked[index]));
        }
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score() > b.score(); });
    return chosen;
}

/// Runs `job(player, index)` for every index below `count`, spread over all players at once.
template <typename Job>
void playAll(std::vector<std::unique_ptr<Player>>& players, std::size_t count, const Job& job) {
    std::atomic<std::size_t> next{0};
    std::vector<std::jthread> workers;
    for (auto& player : players) {
        workers.emplace_back([&job, &next, &player, count] {
            for (std::size_t index = next++; index < count; index = next++) {
                job(*player, index);
            }
        });
    }
}

/// Tries every slip off the winning attempt (see LevelSearch) and counts the costly ones.
void countSlips(std::vector<std::unique_ptr<Player>>& players, const Attempt& winning,
                double startHeight, std::uint64_t slipSteps, LevelSearch::Result& result) {
    const auto path = players.front()->trace(winning, 0, startHeight);
    const auto& steps = winning.steps();
    // The last step completes the level: a slip there is judged by the steps after it, which
    // the winning attempt does not have.
    const std::size_t slipped = std::min(path.footings.size(), steps.size() - 1);
    struct Slip {
        Attempt attempt;
        std::size_t at;
    };
    std::vector<Slip> slips;
    for (std::size_t at = 0; at < slipped; ++at) {
        for (const Hold hold : {Hold::None, Hold::Left, Hold::Right}) {
            for (const bool jump : {false, true}) {
                const Step step{hold, jump && path.canJump[at]};
                if (step.jump != jump || (step.hold == steps[at].hold &&
                                          step.jump == (steps[at].jump && path.canJump[at]))) {
                    continue;
                }
                Attempt attempt(winning.label(), winning.stepTicks());
                for (std::size_t index = 0; index < at; ++index) {
                    attempt = attempt.then(steps[index]);
                }
                attempt = attempt.then(step);
                const std::size_t end = std::min<std::size_t>(at + 1 + slipSteps, steps.size());
                for (std::size_t index = at + 1; index < end; ++index) {
                    attempt = attempt.then(steps[index]);
                }
                slips.push_back({std::move(attempt), at});
            }
        }
    }
    std::vector<char> costly(slips.size(), 0);
    playAll(players, slips.size(), [&](Player& player, std::size_t index) {
        const Slip& slip = slips[index];
        const double before = slip.at == 0 ? startHeight : path.footings[slip.at - 1];
        const auto played = player.trace(slip.attempt, slip.at, before);
        if (played.ending == Ending::Completed) {
            return;
        }
        costly[index] =
            played.ending == Ending::Failed || played.footings.back() < before - kFallDepth;
    });
    result.slips = slips.size();
    result.costlySlips = static_cast<std::uint64_t>(std::count(costly.begin(), costly.end(), 1));
}

}  // namespace

LevelSearch::LevelSearch(Settings settings) : m_settings(std::move(settings)) {}

LevelSearch::Result LevelSearch::run() const {
    Result result;
    const auto deadline = Clock::now() + m_settings.limit;
    std::vector<std::unique_ptr<Player>> players;
    for (int index = 0; index < std::max(1, m_settings.threads); ++index) {
        players.push_back(std::make_unique<Player>(m_settings));
    }
    const Attempt start(m_settings.label, m_settings.stepTicks);
    if (!players.front()->levelShown(start)) {
        const auto errors = players.front()->errors();
        result.error = errors.empty() ? "the root has no level at '" + m_settings.label + "'"
                                      : errors.substr(0, errors.find('\n'));
        return result;
    }

    players.front()->measureIdleSurvival(start, m_settings.idleTicks, result);

    const double starWeight = m_settings.stars > 0 ? kStarWeight : 0;
    std::vector<Candidate> beam{{start, players.front()->play(start), 0, starWeight}};
    beam.front().outcome.canJump = true;
    const double startHeight = beam.front().outcome.height;
    beam.front().footing = startHeight;
    const std::uint64_t maxSteps = m_settings.maxTicks / m_settings.stepTicks;
    for (std::uint64_t depth = 0; depth < maxSteps && !beam.empty(); ++depth) {
        if (Clock::now() >= deadline) {
            return result;
        }
        // Every continuation of this step, played on all players at once; the results are taken
        // in their order, so that the search does not depend on which player was quicker.
        std::vector<Candidate> children;
        std::vector<std::size_t> parents;
        for (std::size_t index = 0; index < beam.size(); ++index) {
            for (const Step step : choicesAfter(beam[index])) {
                children.push_back({beam[index].attempt.then(step), {}, 0, starWeight});
                parents.push_back(index);
            }
        }
        playAll(players, children.size(), [&children](Player& player, std::size_t job) {
            children[job].outcome = player.play(children[job].attempt);
        });

        // One attempt per place: the best, and of equals the first found.
        using Place = std::tuple<long, long, int, bool, int>;
        std::map<Place, Candidate> kept;
        for (std::size_t index = 0; index < children.size(); ++index) {
            Candidate& child = children[index];
            const Outcome& outcome = child.outcome;
            ++result.branches;
            if (outcome.ending == Ending::Failed) {
                ++result.failedBranches;
                continue;
            }
            if (outcome.ending == Ending::Completed && outcome.stars < m_settings.stars) {
                continue;  // the level is over without the stars asked for: no way on from here
            }
            if (outcome.ending == Ending::Completed) {
                const auto rest = players.front()->settle(child.attempt, outcome.completedAfter);
                if (!rest) {
                    ++result.failedBranches;
                    continue;
                }
                result.completed = true;
                result.stars = outcome.stars;
                result.ticks = depth * m_settings.stepTicks + outcome.completedAfter;
                std::ostringstream comment;
                comment << m_settings.label << " completed by bouncewick-check in " << result.ticks
                        << " ticks after the idle wait";
                result.script = child.attempt.script(
                    *rest, comment.str(),
                    m_settings.stars > 0 ? std::optional<int>(outcome.stars) : std::nullopt);
                countSlips(players, child.attempt, startHeight, m_settings.slipSteps, result);
                players.front()->measureSight(child.attempt, result);
                return result;
            }
            result.bestHeight = std::max(result.bestHeight, outcome.height - startHeight);
            const double before = beam[parents[index]].footing;
            child.footing = outcome.standing ? outcome.height : before;
            // Standing lower than before is a fall: the height won is lost, the branch failed.
            if (child.footing < before - kFallDepth) {
                ++result.failedBranches;
            }
            const Place place{std::lround(outcome.x / kPlaceGrid),
                              std::lround(outcome.height / kPlaceGrid),
                              static_cast<int>(child.attempt.steps().back().hold), outcome.canJump,
                              starWeight > 0 ? outcome.stars : 0};
            auto found = kept.find(place);
            if (found == kept.end()) {
                kept.emplace(place, std::move(child));
            } else if (child.score() > found->second.score()) {
                found->second = std::move(child);
            }
        }
        std::vector<Candidate> nextBeam;
        nextBeam.reserve(kept.size());
        for (auto& [place, candidate] : kept) {
            nextBeam.push_back(std::move(candidate));
        }
        std::stable_sort(
            nextBeam.begin(), nextBeam.end(),
            [](const Candidate& a, const Candidate& b) { return a.score() > b.score(); });
        beam = select(std::move(nextBeam), static_cast<std::size_t>(m_settings.beamWidth));
    }
    return result;
}

}  // namespace bw::app::check

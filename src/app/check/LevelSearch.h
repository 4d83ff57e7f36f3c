#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/check/Attempt.h"

namespace bw::app::check {

/// Looks for inputs that complete a level, playing the real game headless in bouncewick-sim's
/// runner. A beam search over steps of a few ticks: every attempt kept is continued with each
/// choice of run button and jump press, each continuation is played from start-up, and the best
/// of them by height climbed (one per place, and some of every column of the stage) are kept for
/// the next step. A continuation that ends in a game over, or falls to a footing lower than its
/// last, is a failing branch.
///
/// Asked for stars, the search counts a star bubble collected as worth more than any height, keeps
/// attempts with different stars apart, and takes only a completion with the stars asked for.
///
/// Once a level is completed, the winning attempt is tried again with one slip: at each of its
/// steps in turn, each other choice of that step, then the attempt's own steps for a short while.
/// A slip that ends in a game over, or leaves the character standing lower than the winning
/// attempt stood at that moment, is costly; the share of costly slips is the level's difficulty
/// figure: how much one wrong input on the way up is punished.
///
/// Every search also tells how long a player who does nothing survives from the level's first
/// tick, and a completed one how well the winning attempt kept the character in sight: the ticks
/// its box was wholly above the top edge of the stage or its top below the advert strip's top
/// edge, and the ticks its feet spent in the row of on-screen controls.
class LevelSearch {
public:
    struct Settings {
        /// The root label of the level, such as "Level_4" or "Level2_3".
        std::string label;
        /// How long the search may take.
        std::chrono::milliseconds limit{std::chrono::seconds(60)};
        /// The seed of the game's random numbers.
        std::uint64_t seed = 0;
        /// The assets folder; none for the game's own.
        std::optional<std::filesystem::path> assets;
        /// How many attempts are kept from one step to the next.
        int beamWidth = 16;
        /// The ticks of one step.
        std::uint64_t stepTicks = 6;
        /// How many games are played at once, each on a thread of its own.
        int threads = 4;
        /// The most ticks of play after the idle wait.
        std::uint64_t maxTicks = 3600;
        /// The steps played after a slip before its cost is judged.
        std::uint64_t slipSteps = 10;
        /// How many star bubbles the winning attempt must have collected when it lands on the
        /// final platform; above 0, the search ranks attempts by their stars before their height.
        int stars = 0;
        /// The most ticks a player who does nothing is watched for.
        std::uint64_t idleTicks = 600;
    };

    struct Result {
        bool completed = false;
        /// For a completed level: the ticks from the end of the idle wait to the landing on the
        /// final platform.
        std::uint64_t ticks = 0;
        /// The continuations played, and those that failed: a game over or a fall.
        std::uint64_t branches = 0;
        std::uint64_t failedBranches = 0;
        /// For a completed level: the slips tried on the winning attempt, and those that cost a
        /// game over or a footing lower than the winning attempt's.
        std::uint64_t slips = 0;
        std::uint64_t costlySlips = 0;
        /// For a completed level: the star bubbles the winning attempt collected.
        int stars = 0;
        /// For a completed level, over the ticks of the winning attempt after the idle wait: those
        /// with the character out of sight, the longest run of them, and those with its feet in
        /// the control row.
        std::uint64_t outOfSightTicks = 0;
        std::uint64_t longestOutOfSight = 0;
        std::uint64_t controlRowTicks = 0;
        /// The ticks from the level's first tick that a player who does nothing survives, up to
        /// Settings::idleTicks (when `idleSurvives`, the level had not failed by then).
        std::uint64_t idleSurvival = 0;
        bool idleSurvives = false;
        /// The greatest height above the start that an attempt reached, in pixels.
        double bestHeight = 0;
        /// For a completed level: the winning attempt as a scenario script.
        std::string script;
        /// Set when the game could not be set up at all (a bad asset, a label the root lacks).
        std::string error;
    };

    explicit LevelSearch(Settings settings);

    /// Runs the search until a completion, the time limit, the tick limit or no attempt left.
    [[nodiscard]] Result run() const;

private:
    Settings m_settings;
};

}  // namespace bw::app::check

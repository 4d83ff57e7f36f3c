#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::app::check {

/// What the player does in one stretch of ticks with the on-screen buttons of button mode.
struct Step {
    /// The run button held through the stretch.
    enum class Hold { None, Left, Right };

    Hold hold = Hold::None;
    /// Whether the jump button is pressed as the stretch begins.
    bool jump = false;
};

/// An attempt at a level: from start-up to the level's label, a wait without input, then steps of
/// a fixed number of ticks each. It is written as a scenario script of bouncewick-sim.
class Attempt {
public:
    /// The ticks before the root enters its menu frame and the level label can be gone to.
    static constexpr std::uint64_t kStartUpTicks = 5;
    /// The wait without input at the start of the level.
    static constexpr std::uint64_t kIdleTicks = 90;

    /// An attempt at the root label `label` (such as "Level_4") in steps of `stepTicks` ticks.
    Attempt(std::string label, std::uint64_t stepTicks);

    [[nodiscard]] const std::string& label() const { return m_label; }
    [[nodiscard]] std::uint64_t stepTicks() const { return m_stepTicks; }
    [[nodiscard]] const std::vector<Step>& steps() const { return m_steps; }

    /// The attempt with `step` added at its end.
    [[nodiscard]] Attempt then(Step step) const;

    /// The script lines of start-up, the level and the idle wait.
    [[nodiscard]] std::vector<std::string> openingLines() const;

    /// The input lines that turn the button held before into the one of `step`, then its jump
    /// press (not its ticks).
    [[nodiscard]] static std::vector<std::string> inputLines(Step::Hold before, Step step);

    /// The whole attempt as a script that ends `ticksAfter` ticks into its last step, the level
    /// then resting on its completed frame: a header comment, the lines, ticks merged, and an
    /// expectation that the level clip stands on frame 10, and, given `stars`, that so many star
    /// bubbles were collected.
    [[nodiscard]] std::string script(std::uint64_t ticksAfter, std::string_view comment,
                                     std::optional<int> stars = std::nullopt) const;

private:
    std::string m_label;
    std::uint64_t m_stepTicks;
    std::vector<Step> m_steps;
};

}  // namespace bw::app::check

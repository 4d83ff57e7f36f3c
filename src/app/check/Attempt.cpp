/*
 * Writes a chain of steps as a script of text commands: an opening, the button input with waits
 * between, and the expectations at the end. Extending an attempt copies it, so several can branch
 * from one beginning.
 */
#include "app/check/Attempt.h"

#include <sstream>
#include <utility>

namespace bw::app::check {

namespace {

constexpr std::string_view kRunLeft = "gameButtons.runLeftbtn.RunLeft";
constexpr std::string_view kRunRight = "gameButtons.runRightbtn.RunRight";
constexpr std::string_view kJump = "gameButtons.jumpBtnControl.jumpBtn";

// Anything but Left gives the right button, so callers must rule out None first, as inputLines()
// does.
std::string_view buttonOf(Step::Hold hold) {
    return hold == Step::Hold::Left ? kRunLeft : kRunRight;
}

/// The level clip rests on this frame under the completed screen.
constexpr int kCompletedRestFrame = 10;

}  // namespace

Attempt::Attempt(std::string label, std::uint64_t stepTicks)
    : m_label(std::move(label)), m_stepTicks(stepTicks) {}

Attempt Attempt::then(Step step) const {
    Attempt longer = *this;
    longer.m_steps.push_back(step);
    return longer;
}

std::vector<std::string> Attempt::openingLines() const {
    return {
        "tick " + std::to_string(kStartUpTicks),
        "set PlayerInfoHolder.ControllerSwitch text 1",
        "goto root " + m_label + " stop",
        "tick " + std::to_string(kIdleTicks),
    };
}

// Gives only what changes between two steps, the old button's release before the new one's press.
// Going from Left to Right gives mouseup, stageup and mousedown, then a click if the step jumps;
// the same hold without a jump gives no lines.
std::vector<std::string> Attempt::inputLines(Step::Hold before, Step step) {
    std::vector<std::string> lines;
    if (before != step.hold && before != Step::Hold::None) {
        lines.push_back("mouseup " + std::string(buttonOf(before)));
        lines.emplace_back("stageup");
    }
    if (before != step.hold && step.hold != Step::Hold::None) {
        lines.push_back("mousedown " + std::string(buttonOf(step.hold)));
    }
    if (step.jump) {
        lines.push_back("click " + std::string(kJump));
    }
    return lines;
}

std::string Attempt::script(std::uint64_t ticksAfter, std::string_view comment,
                            std::optional<int> stars) const {
    std::ostringstream out;
    out << "# " << comment << '\n';
    for (const auto& line : openingLines()) {
        out << line << '\n';
    }
    // Waits add up until a step has input to write, so that quiet steps merge into one tick line.
    // With 5 ticks a step and ticksAfter 40, the steps Right, Right, Right with a jump give
    // mousedown, "tick 10", click, "tick 40".
    std::uint64_t pending = 0;
    Step::Hold held = Step::Hold::None;
    for (std::size_t index = 0; index < m_steps.size(); ++index) {
        const auto lines = inputLines(held, m_steps[index]);
        if (!lines.empty() && pending > 0) {
            out << "tick " << pending << '\n';
            pending = 0;
        }
        for (const auto& line : lines) {
            out << line << '\n';
        }
        held = m_steps[index].hold;
        // The last step waits ticksAfter in place of its usual length.
        pending += index + 1 == m_steps.size() ? ticksAfter : m_stepTicks;
    }
    if (pending > 0) {
        out << "tick " << pending << '\n';
    }
    out << "expect playGame frame " << kCompletedRestFrame << '\n';
    if (stars) {
        out << "expect PlayerInfoHolder.starsPoints text " << *stars << '\n';
    }
    return out.str();
}

}  // namespace bw::app::check

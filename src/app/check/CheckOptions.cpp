/*
 * Turns the command line into a CheckOptions value in one pass from left to right. parse() sorts
 * each argument into a label or an option with a value, and the small readers before it convert
 * and range-check the numbers. Bad input is refused with a std::invalid_argument that says what
 * was wanted; the number of labels is judged only after the last argument.
 */
#include "app/check/CheckOptions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace bw::app::check {

namespace {

/// The whole text read as a T, or nothing when it is empty, not a number or has more after it.
template <typename T>
std::optional<T> exactly(const std::string& text) {
    T value{};
    const auto* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    // std::from_chars skips no spaces, takes no plus sign and stops at the first character that
    // does not fit, so " 5", "+5" and "5x" all give nothing. A value outside T's range comes back
    // as a fault.
    if (text.empty() || fault != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::uint64_t seedOf(const std::string& text) {
    // Reading an unsigned type refuses a minus sign, so -1 does not wrap round to a huge seed.
    if (const auto value = exactly<std::uint64_t>(text)) {
        return *value;
    }
    throw std::invalid_argument("--seed wants a whole number from 0 to 2^64-1, not \"" + text +
                                "\"");
}

double secondsOf(const std::string& text) {
    // std::from_chars also reads "inf" and "nan" as doubles, hence the test for a finite value;
    // 0.5 and 1e2 pass.
    if (const auto value = exactly<double>(text); value && std::isfinite(*value) && *value > 0) {
        return *value;
    }
    throw std::invalid_argument("--seconds wants a number of seconds above 0, not \"" + text +
                                "\"");
}

int starsOf(const std::string& text) {
    if (const auto value = exactly<int>(text); value && *value >= 0 && *value <= 3) {
        return *value;
    }
    throw std::invalid_argument("--stars wants a whole number from 0 to 3, not \"" + text + "\"");
}

}  // namespace

CheckOptions CheckOptions::parse(const std::vector<std::string>& args) {
    CheckOptions options;
    std::vector<std::string> labels;
    for (std::size_t index = 0; index < args.size(); ++index) {
        const std::string& arg = args[index];
        // Help wins over a missing label and over whatever follows it, but an error in an earlier
        // argument is thrown first. Right after an option such as --out it is taken as that
        // option's value.
        if (arg == "--help") {
            options.mode = Mode::Help;
            return options;
        }
        if (!arg.starts_with("-")) {
            labels.push_back(arg);
            continue;
        }
        // This list is what lets the last else below stand for --assets: a new option needs a
        // place here and a branch of its own there.
        if (arg != "--seconds" && arg != "--out" && arg != "--seed" && arg != "--assets" &&
            arg != "--stars") {
            throw std::invalid_argument("unknown option " + arg);
        }
        if (index + 1 == args.size()) {
            throw std::invalid_argument(arg + " wants a value");
        }
        // Steps past the value, so that the loop does not read it as a label. A value may begin
        // with a dash: --stars -1 gets as far as starsOf(), which refuses it. An option given
        // twice keeps its last value.
        const std::string& value = args[++index];
        if (arg == "--seconds") {
            options.seconds = secondsOf(value);
        } else if (arg == "--out") {
            options.out = value;
        } else if (arg == "--seed") {
            options.seed = seedOf(value);
        } else if (arg == "--stars") {
            options.stars = starsOf(value);
        } else {
            options.assets = value;
        }
    }
    if (labels.size() != 1) {
        throw std::invalid_argument(labels.empty() ? "no level label given"
                                                   : "more than one level label given");
    }
    options.label = labels.front();
    return options;
}

std::string CheckOptions::usage() {
    // The numbers in this text are copies: 60 and 0 are the defaults in CheckOptions, 3 is the
    // limit in starsOf() and 90 is Attempt::kIdleTicks, so they must change together.
    return "usage: bouncewick-check [--seconds N] [--out FILE] [--seed N] [--assets DIR]\n"
           "                        [--stars N] LABEL\n"
           "Plays the level at the root label LABEL (such as Level_4 or Level2_3) headless in\n"
           "button mode: from start-up to the level, 90 ticks without input, then a search for\n"
           "inputs that complete it. Prints whether it did, the fastest attempt found in ticks\n"
           "the share of the search's branches that ended in a game over or a fall, and the\n"
           "share of one-step slips off the winning attempt that cost a floor or the game,\n"
           "the ticks it kept the character out of sight and its feet in the control row, and\n"
           "how long a player who does nothing survives.\n"
           "  --seconds N   the time limit of the search (default: 60)\n"
           "  --out FILE    write the winning attempt to FILE as a bouncewick-sim script\n"
           "  --seed N      the seed of the random numbers (default: bouncewick-sim's)\n"
           "  --assets DIR  the assets folder; the layouts are in DIR/symbols\n"
           "  --stars N     only an attempt that collects N star bubbles (0 to 3) on its way\n"
           "                up wins; the search then looks for stars first (default: 0)\n"
           "  --help        print this text\n"
           "Exit status: 0 when the level was completed, 1 when not within the time, 2 for bad\n"
           "arguments, a label without a level or a bad asset.\n";
}

}  // namespace bw::app::check

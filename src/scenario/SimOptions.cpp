/*
 * Turns the program's arguments into a SimOptions in one pass from left to right, then checks the
 * number of scripts once the mode is known. Options that take a value consume the argument after
 * them, while bare arguments are collected as scripts. Errors leave as std::invalid_argument with
 * a message for the user.
 */
#include "scenario/SimOptions.h"

#include <charconv>
#include <stdexcept>

#include "runtime/Quoted.h"

namespace bw::scenario {

namespace {

// Reads any unsigned 64-bit option value, with `option` named in the message. from_chars reports
// 2^64 as out of range, stops at the "x" of "12x" and takes no sign, so "-1" and "+1" are refused
// too.
std::uint64_t readSeed(const std::string& text, const std::string& option) {
    std::uint64_t seed = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument(option + " wants a whole number from 0 to 2^64-1, not " +
                                    runtime::inQuotes(text));
    }
    return seed;
}

bool readSite(const std::string& text) {
    if (text == "up") {
        return true;
    }
    if (text == "down") {
        return false;
    }
    throw std::invalid_argument("--site wants up or down, not " + runtime::inQuotes(text));
}

}  // namespace

SimOptions SimOptions::parse(const std::vector<std::string>& args) {
    SimOptions options;
    std::vector<std::string> scripts;
    for (std::size_t index = 0; index < args.size(); ++index) {
        const std::string& arg = args[index];
        // Help and version return at once: arguments after them are never looked at, but a bad one
        // before them has already thrown.
        if (arg == "--help") {
            options.mode = Mode::Help;
            return options;
        }
        if (arg == "--version") {
            options.mode = Mode::Version;
            return options;
        }
        // A lone "-" is a script name (standard input), so it must be let through before the dash
        // marks an option.
        if (arg == "-" || !arg.starts_with("-")) {
            scripts.push_back(arg);
            continue;
        }
        // Unknown names are refused before a value is asked for, and the last branch of the chain
        // below relies on it: what reaches that branch can only be "--assets". A new option must
        // be added both here and there.
        if (arg != "--records" && arg != "--arch" && arg != "--site" && arg != "--seed" &&
            arg != "--assets" && arg != "--soak" && arg != "--soak-script") {
            throw std::invalid_argument("unknown option " + arg);
        }
        if (index + 1 == args.size()) {
            throw std::invalid_argument(arg + " wants a value");
        }
        // Steps over the value so that the loop does not read it again. It is taken whatever it
        // looks like: in "--records --help" the file is named "--help". When an option is
        // repeated, the last value wins.
        const std::string& value = args[++index];
        if (arg == "--records") {
            options.records = value;
        } else if (arg == "--arch") {
            options.architecture = value;
        } else if (arg == "--site") {
            options.siteUp = readSite(value);
        } else if (arg == "--seed") {
            options.seed = readSeed(value, "--seed");
        } else if (arg == "--soak") {
            options.mode = Mode::Soak;
            // The tick count follows the same number rules as a seed.
            options.soakTicks = readSeed(value, "--soak");
        } else if (arg == "--soak-script") {
            options.soakScript = value;
        } else {
            options.assets = value;
        }
    }
    // Tested only after the loop because "--soak" may stand before or after a script name.
    if (options.mode == Mode::Soak) {
        if (!scripts.empty()) {
            throw std::invalid_argument("--soak plays without a script");
        }
        return options;
    }
    if (scripts.size() != 1) {
        // Both wrong counts end here: zero scripts and two or more get different messages.
        throw std::invalid_argument(scripts.empty() ? "no script given"
                                                    : "more than one script given");
    }
    options.script = scripts.front();
    return options;
}

std::string SimOptions::usage() {
    return "usage: bouncewick-sim [--records FILE] [--arch NAME] [--site up|down] [--seed N]\n"
           "                      [--assets DIR] SCRIPT\n"
           "       bouncewick-sim --soak TICKS [--soak-script FILE] [options]\n"
           "Runs the game headless, then the script (\"-\" reads standard input), one command a\n"
           "line.\n"
           "  --records FILE  keep the named local records in FILE (default: start empty); a\n"
           "                  damaged FILE is kept aside as FILE.damaged-TIME, then started "
           "afresh\n"
           "  --arch NAME     the processor architecture the device reports (default: this one)\n"
           "  --site up|down  whether the reachability probes find the site (default: down)\n"
           "  --seed N        the seed of the random numbers (default: a fixed one)\n"
           "  --assets DIR    the assets folder; the layouts are in DIR/symbols\n"
           "  --soak TICKS    play TICKS ticks of random input, checking the game after each\n"
           "                  command and tick; a fault writes the script that reproduces it\n"
           "  --soak-script FILE  where that script goes (default: soak-fault.sim)\n"
           "  --help          print this text\n"
           "  --version       print the version\n"
           "Exit status: 0 when every expectation held, 1 at the first failed expect or check\n"
           "(a stage that is not whole) or at a soak's fault, 2 for a line or a script that\n"
           "cannot be read, a bad asset, bad arguments or a records FILE that cannot\n"
           "be made.\n";
}

}  // namespace bw::scenario

/*
 * Reads the program's arguments from left to right into one CommandLine, which holds an action
 * and, for a run, its options. Help, version and the first mistake each end the reading at once,
 * and the result then carries none of the options read before. Flags are handled first, then names
 * that take a value, and the rule that spans two options is checked once the whole list is read.
 * Nothing is printed here: the error and the usage text are handed back as strings.
 */
#include "app/bouncewick/CommandLine.h"

#include <charconv>
#include <functional>
#include <set>

namespace bw::app {

namespace {

// Accepts text only when all of it is decimal digits that fit 64 bits: "12" gives 12, while "",
// "-1", "+1", "12x" and "18446744073709551616" give nothing. from_chars stops at the first
// character it cannot use, so the place where it stopped has to be compared with the end as well.
std::optional<std::uint64_t> wholeNumber(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    if (text.empty() || fault != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& arguments) {
    // Each name here takes the following argument as its value. A name added here also needs its
    // own branch below, or its value is read as a tick count.
    static const std::set<std::string, std::less<>> valued = {
        "--assets", "--start", "--ticks", "--screenshot", "--userdir",
        "--arch",   "--site",  "--seed",  "--record",     "--replay"};
    CommandLine line(Action::Run);
    Options& options = line.m_options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            return CommandLine(Action::Help);
        }
        if (argument == "--version") {
            return CommandLine(Action::Version);
        }
        if (argument == "--fullscreen" || argument == "--window") {
            const bool fullscreen = argument == "--fullscreen";
            // Repeating the same flag is accepted; only the opposite one fails.
            if (options.fullscreen && *options.fullscreen != fullscreen) {
                return failure("--fullscreen and --window exclude each other");
            }
            options.fullscreen = fullscreen;
            continue;
        }
        if (!valued.contains(argument)) {
            return failure(
                (argument.starts_with("-") ? "unknown option '" : "unexpected argument '") +
                argument + "'");
        }
        // An empty value is refused because an empty label, architecture or site stands for one
        // that was not given. A value that looks like an option is taken as it is: "--start
        // --ticks" asks for the label "--ticks".
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
            return failure(argument + " needs a value");
        }
        // Steps past the value so that the next round starts at the argument after it.
        const std::string& value = arguments[++i];
        if (argument == "--assets") {
            options.assets = value;
        } else if (argument == "--start") {
            options.startLabel = value;
        } else if (argument == "--screenshot") {
            options.screenshot = value;
        } else if (argument == "--userdir") {
            options.userFolder = value;
        } else if (argument == "--arch") {
            options.architecture = value;
        } else if (argument == "--site") {
            options.site = value;
        } else if (argument == "--record") {
            options.record = value;
        } else if (argument == "--replay") {
            options.replay = value;
        } else if (argument == "--seed") {
            options.seed = wholeNumber(value);
            // Tests whether a number was read, not what it is, so seed 0 is accepted.
            if (!options.seed) {
                return failure("--seed needs a whole number from 0 to 2^64-1, not '" + value + "'");
            }
        } else if (auto ticks = wholeNumber(value); ticks && *ticks > 0) {
            options.ticks = ticks;
        } else {
            return failure("--ticks needs a whole number above 0, not '" + value + "'");
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (options.screenshot && !options.ticks) {
        return failure("--screenshot needs --ticks");
    }
    return line;
}

CommandLine CommandLine::failure(const std::string& message) {
    CommandLine line(Action::Fail);
    line.m_error = "bouncewick: " + message;
    return line;
}

std::string CommandLine::usage() {
    return "usage: bouncewick [options]\n"
           "\n"
           "  --start LABEL      once started, send the root to its frame LABEL and hold it there\n"
           "                     (Level_3, Level2_1, Level3_25: straight into a level)\n"
           "  --fullscreen       play fullscreen this time, whatever was chosen before\n"
           "  --window           play in a window this time, whatever was chosen before\n"
           "  --userdir DIR      keep settings, records and screenshots in DIR\n"
           "                     (default: ~/.local/share/bouncewick)\n"
           "  --arch NAME        tell the game it runs on NAME (ARM plays as on a phone)\n"
           "  --site URL         the web site of the advert banner (http:, https: or file:)\n"
           "  --assets DIR       read the game's layouts from DIR/symbols\n"
           "  --ticks N          end after N ticks (30 a second)\n"
           "  --seed N           the seed of the game's random numbers (default: a fresh one, or\n"
           "                     the one a replay was recorded with)\n"
           "  --record FILE      write every input of the run with its tick to FILE, as a\n"
           "                     bouncewick-sim script\n"
           "  --replay FILE      play the inputs of a recorded run or a bouncewick-sim script "
           "back,\n"
           "                     tick for tick\n"
           "  --screenshot FILE  with --ticks, save the window as a PNG file after the last tick\n"
           "  --version          print the version and end\n"
           "  --help             print this help and end\n"
           "\n"
           "keys: F11 or Alt+Enter fullscreen, F12 screenshot, P pause, Escape back, F3 counters\n";
}

}  // namespace bw::app

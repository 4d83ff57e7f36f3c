#include "app/bouncewick/CommandLine.h"

#include <charconv>

#include "shell/GameSymbols.h"

namespace bw::app {

namespace {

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
    CommandLine line(Action::Run);
    line.m_options.assets = shell::defaultAssetsFolder();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            return CommandLine(Action::Help);
        }
        if (argument == "--version") {
            return CommandLine(Action::Version);
        }
        if (argument != "--assets" && argument != "--start" && argument != "--ticks" &&
            argument != "--screenshot") {
            return failure(
                (argument.starts_with("-") ? "unknown option '" : "unexpected argument '") +
                argument + "'");
        }
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
            return failure(argument + " needs a value");
        }
        const std::string& value = arguments[++i];
        if (argument == "--assets") {
            line.m_options.assets = value;
        } else if (argument == "--start") {
            line.m_options.startLabel = value;
        } else if (argument == "--screenshot") {
            line.m_options.screenshot = value;
        } else if (auto ticks = wholeNumber(value); ticks && *ticks > 0) {
            line.m_options.ticks = ticks;
        } else {
            return failure("--ticks needs a whole number above 0, not '" + value + "'");
        }
    }
    if (line.m_options.screenshot && !line.m_options.ticks) {
        return failure("--screenshot needs --ticks");
    }
    return line;
}

CommandLine CommandLine::failure(const std::string& message) {
    CommandLine line(Action::Fail);
    line.m_error = "bouncewick: " + message + " (try --help)";
    return line;
}

std::string CommandLine::usage() {
    return "usage: bouncewick [options]\n"
           "\n"
           "  --assets DIR       read the game's layouts from DIR/symbols\n"
           "  --start LABEL      once started, send the root to its frame LABEL and hold it there\n"
           "  --ticks N          end after N ticks (30 a second)\n"
           "  --screenshot FILE  with --ticks, save the window as a PNG file after the last tick\n"
           "  --version          print the version and end\n"
           "  --help             print this help and end\n";
}

}  // namespace bw::app

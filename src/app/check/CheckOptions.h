#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bw::app::check {

/// What the command line of bouncewick-check asks for.
struct CheckOptions {
    enum class Mode { Run, Help };

    Mode mode = Mode::Run;
    /// The root label of the level, such as "Level_4".
    std::string label;
    /// The time limit of the search in seconds.
    double seconds = 60;
    /// Where the winning attempt is written; none: nowhere.
    std::optional<std::filesystem::path> out;
    /// The seed of the game's random numbers; none: bouncewick-sim's default.
    std::optional<std::uint64_t> seed;
    /// The assets folder; none: the game's own.
    std::optional<std::filesystem::path> assets;
    /// How many star bubbles the winning attempt must collect on its way up.
    int stars = 0;

    /// Reads the arguments after the program name. Throws std::invalid_argument, saying what is
    /// wrong, for an unknown option, a missing or bad value, or not exactly one label.
    static CheckOptions parse(const std::vector<std::string>& args);

    /// The text --help prints.
    static std::string usage();
};

}  // namespace bw::app::check

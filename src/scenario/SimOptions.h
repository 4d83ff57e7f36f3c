#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"

namespace bw::scenario {

/// What the command line of bouncewick-sim asks for.
struct SimOptions {
    /// What the program does.
    enum class Mode { Run, Soak, Help, Version };

    Mode mode = Mode::Run;
    /// The file that keeps the named local records across runs; none: they start empty.
    std::optional<std::filesystem::path> records;
    /// The processor architecture the platform reports; empty: this machine's.
    std::string architecture;
    /// Whether the reachability probes find the site.
    bool siteUp = false;
    /// The seed of the platform's random numbers.
    std::uint64_t seed = platform::headless::HeadlessPlatform::Options{}.seed;
    /// The assets folder (the layouts are in its "symbols" folder); none: the game's own.
    std::optional<std::filesystem::path> assets;
    /// The script file; "-" reads standard input.
    std::string script;
    /// With --soak: how many ticks to play, and where a fault's script goes.
    std::uint64_t soakTicks = 0;
    std::filesystem::path soakScript = "soak-fault.sim";

    /// Reads the arguments that follow the program name. Throws std::invalid_argument, saying what
    /// is wrong, for an unknown option, a missing or bad option value, or not exactly one script
    /// (unless --help or --version was asked for).
    static SimOptions parse(const std::vector<std::string>& args);

    /// The text --help prints.
    static std::string usage();
};

}  // namespace bw::scenario

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bw::app {

/// The program's command line, read into what it asks for.
class CommandLine {
public:
    /// What the command line asks the program to do.
    enum class Action {
        Run,      ///< open the window and play
        Help,     ///< print the usage and end
        Version,  ///< print the version and end
        Fail,     ///< print the error and end with code 2
    };

    /// How to run.
    struct Options {
        /// The assets folder; none for the game's own (see AssetsFolder).
        std::optional<std::filesystem::path> assets;
        std::string startLabel;
        std::optional<std::uint64_t> ticks;
        std::optional<std::filesystem::path> screenshot;
        /// The user folder; none for the system's folder for the user's data.
        std::optional<std::filesystem::path> userFolder;
        /// Fullscreen (true) or windowed (false) for this run, whatever the settings say.
        std::optional<bool> fullscreen;
        /// The architecture the game is told it runs on; empty for this machine's.
        std::string architecture;
        /// The address of the maker's web site; empty for the build's own.
        std::string site;
        /// The seed of the game's random numbers; none for a fresh one (or a replay's own).
        std::optional<std::uint64_t> seed;
        /// Where every input of the run is written as a bouncewick-sim script.
        std::optional<std::filesystem::path> record;
        /// A bouncewick-sim script whose inputs are played back, tick for tick.
        std::optional<std::filesystem::path> replay;
    };

    /// Reads the arguments after the program name. Options for a run default to the game's own
    /// assets, no start label, no end, no screenshot, the system's user folder, the remembered
    /// window and this machine's architecture.
    static CommandLine parse(const std::vector<std::string>& arguments);

    /// The usage text, several lines.
    static std::string usage();

    [[nodiscard]] Action action() const { return m_action; }
    [[nodiscard]] const Options& options() const { return m_options; }
    /// For Fail: the one-line error (the program then prints the usage after it).
    [[nodiscard]] const std::string& error() const { return m_error; }

private:
    explicit CommandLine(Action action) : m_action(action) {}
    static CommandLine failure(const std::string& message);

    Action m_action = Action::Run;
    Options m_options;
    std::string m_error;
};

}  // namespace bw::app

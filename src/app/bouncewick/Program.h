#pragma once

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/bouncewick/CommandLine.h"

namespace bw::runtime {
class LayoutLibrary;
}

namespace bw::app {

/// The window program, from its command line to its exit code: it reads the layouts, finds the
/// user folder and the settings, builds the stage on the native platform, opens the window and
/// plays until the window is closed, the game ends the application or the tick limit is reached.
class Program {
public:
    /// The records' database file in the user folder.
    static constexpr const char* kRecordsFile = "records.sqlite";
    /// The screenshots' folder in the user folder.
    static constexpr const char* kScreenshotsFolder = "screenshots";

    /// Writes the usage and version to `out`, messages and the game's debug log to `errors`.
    Program(std::ostream& out, std::ostream& errors);

    /// Runs with the arguments after the program name. Returns the exit code: 0 when played to
    /// the end, 1 without a display (or when the window fails), 2 for a bad command line (after
    /// the usage), bad layouts or a start label the root lacks.
    int run(const std::vector<std::string>& arguments);

private:
    /// The layouts and the art, read on a thread of their own while the display opens.
    struct Assets;

    /// Reads the layouts and the art and opens the display, then plays them on it.
    int play(const CommandLine::Options& options);
    /// Opens the window on the display and runs the game in it until the run ends.
    int show(Assets& read, const std::filesystem::path& assets,
             const CommandLine::Options& options);

    std::ostream& m_out;
    std::ostream& m_errors;
    /// When the program was made, near the start of the process.
    std::chrono::steady_clock::time_point m_started;
};

}  // namespace bw::app

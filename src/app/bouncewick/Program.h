#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/bouncewick/CommandLine.h"

namespace bw::runtime {
class Stage;
}

namespace bw::platform::headless {
class HeadlessPlatform;
}

namespace bw::platform::native {
class DesktopAccelerometer;
}

namespace bw::app {

/// The window program, from its command line to its exit code: it reads the layouts, builds the
/// stage, opens the window and plays until the window is closed, the game ends the application
/// or the tick limit is reached.
class Program {
public:
    /// Writes the usage and version to `out`, messages and the game's debug log to `errors`.
    Program(std::ostream& out, std::ostream& errors);

    /// Runs with the arguments after the program name. Returns the exit code: 0 when played to
    /// the end, 1 without a display (or when the window fails), 2 for a bad command line, bad
    /// layouts or a start label the root lacks.
    int run(const std::vector<std::string>& arguments);

private:
    /// Reads the layouts and builds the stage, then shows it.
    int play(const CommandLine::Options& options);
    /// Opens the window and runs the stage in it until the run ends.
    int show(runtime::Stage& stage, platform::headless::HeadlessPlatform& platform,
             platform::native::DesktopAccelerometer& accelerometer,
             const CommandLine::Options& options);

    std::ostream& m_out;
    std::ostream& m_errors;
};

}  // namespace bw::app

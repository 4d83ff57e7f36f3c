#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string_view>

#include "app/sim/ScenarioCommand.h"
#include "app/sim/SimOptions.h"
#include "runtime/SymbolRegistry.h"

namespace bw::app::sim {

/// Runs the game headless as the window program does and drives it with a scenario script, one
/// command a line (see the usage of bouncewick-sim). What the commands print goes to the output
/// stream, what went wrong to the error stream.
class ScenarioRunner {
public:
    /// A runner of the game: its own classes, and the assets folder of the options or else the
    /// game's.
    ScenarioRunner(SimOptions options, std::ostream& out, std::ostream& errors);

    /// A runner of other classes and layouts; `classes` must outlive it, and `assets` replaces the
    /// folder of the options.
    ScenarioRunner(SimOptions options, std::ostream& out, std::ostream& errors,
                   const runtime::SymbolRegistry& classes, std::filesystem::path assets);

    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    /// Sets the game up and runs the script to its end. Returns 0 when it ran and every
    /// expectation held (or the game ended the application, which prints "application ended"), 1
    /// at the first failed expectation, 2 for a line it cannot read, a script that cannot be read
    /// to its end, a bad layout or a records file under which no store can be opened at all. A
    /// damaged records file is kept aside with one line on the error output and in the debug log,
    /// and the run goes on with a fresh one. Each run starts the game afresh.
    int run(std::istream& script);

    /// run() on the script in `file`; 2, saying so, when it is a folder or cannot be opened or
    /// read.
    int runFile(const std::filesystem::path& file);

    /// Plays `ticks` ticks of random input (SoakInput, seeded with the options' seed), checking
    /// the stage after every command and every tick (findFault). Clean, prints the ticks played
    /// and the screens (root labels) visited and returns 0; at a fault, writes the script that
    /// reproduces it to `reproduction` (its last line, `check`, fails), says so on the error
    /// output and returns 1; 2 as run() for bad assets. When the game ends the application, the
    /// next session starts the game afresh.
    int soak(std::uint64_t ticks, const std::filesystem::path& reproduction);

    /// The byte-order mark some editors put at the start of a UTF-8 file; skipped on line 1.
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

private:
    struct Session;
    enum class Outcome { Go, Failed, Ended };

    /// Sets the game up and runs `body` on it; 2 when it cannot be set up.
    int withSession(const std::function<int(Session&)>& body);
    int runScript(Session& session, std::istream& script);
    /// Runs one command; the line number goes into the message of a failed expectation.
    Outcome execute(Session& session, const ScenarioCommand& command, std::size_t lineNumber);

    SimOptions m_options;
    std::ostream& m_out;
    std::ostream& m_errors;
    runtime::SymbolRegistry m_gameClasses;
    const runtime::SymbolRegistry& m_classes;
    std::filesystem::path m_assets;
};

}  // namespace bw::app::sim

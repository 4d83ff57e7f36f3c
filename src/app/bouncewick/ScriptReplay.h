#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scenario/ScenarioCommand.h"

namespace bw::runtime {
class Stage;
}

namespace bw::app {

/// Plays a bouncewick-sim script back on a running stage, tick for tick: its ticks are waited
/// for, and each command that needs only the stage (inputs, go-tos, sets, application events,
/// keys, accelerometer readings) runs between the ticks where the script puts it. Expectations,
/// prints and the commands of the headless platform are left out. A header line "# seed N" gives
/// the random seed the run was made with.
class ScriptReplay {
public:
    /// Reads `script`; throws std::invalid_argument naming the line for a line that cannot be read.
    explicit ScriptReplay(std::istream& script);

    /// The largest replay file read: a recording of hours of play is a few megabytes.
    static constexpr std::uintmax_t kMaxBytes = 16 * 1024 * 1024;

    /// Reads the file; throws std::invalid_argument saying why when it is not a regular file of
    /// at most kMaxBytes, cannot be opened or read, or holds a line that cannot be read.
    static ScriptReplay load(const std::filesystem::path& file);

    /// The seed of the header, if the script has one.
    [[nodiscard]] std::optional<std::uint64_t> seed() const { return m_seed; }

    /// To be called before every tick: runs on `stage` the commands due after the ticks run.
    /// Returns the lines of those that the stage does not see as input (go-tos, sets), so that a
    /// recording of the run can keep them too.
    std::vector<std::string> beforeTick(runtime::Stage& stage);

    /// How many ticks the script runs in all.
    [[nodiscard]] std::uint64_t length() const { return m_length; }

    /// Whether every command has run.
    [[nodiscard]] bool finished() const { return m_next == m_commands.size(); }

private:
    /// Each command with the number of ticks before it.
    struct Due {
        std::uint64_t ticksBefore;
        scenario::ScenarioCommand command;
        std::string line;
    };
    std::vector<Due> m_commands;
    std::size_t m_next = 0;
    std::uint64_t m_length = 0;
    std::optional<std::uint64_t> m_seed;
};

}  // namespace bw::app

/*
 * Turns a recorded script into a list of commands stamped with tick counts and feeds them to a
 * running stage. The constructor reads the whole script first, so a bad line throws before any
 * command has run. After that beforeTick() compares the stage's own tick counter with the stamps
 * and moves one cursor forward, so an object replays its script once.
 */
#include "app/bouncewick/ScriptReplay.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "platform/BoundedFile.h"
#include "runtime/Stage.h"
#include "scenario/ScriptLine.h"
#include "scenario/StageCommand.h"

namespace bw::app {

namespace {

using Verb = scenario::ScenarioCommand::Verb;

// Wants exactly three words, the last all digits: "# seed 42" gives 42, while "# seed 42x", "#
// seed -1" and a number too large for 64 bits give nothing.
std::optional<std::uint64_t> seedOf(const scenario::ScriptLine& line) {
    if (line.size() != 3 || line.word(0) != "#" || line.word(1) != "seed") {
        return std::nullopt;
    }
    const auto word = line.word(2);
    std::uint64_t seed = 0;
    const auto [stop, fault] = std::from_chars(word.data(), word.data() + word.size(), seed);
    if (fault != std::errc() || stop != word.data() + word.size()) {
        return std::nullopt;
    }
    return seed;
}

}  // namespace

ScriptReplay::ScriptReplay(std::istream& script) {
    std::uint64_t ticks = 0;
    std::size_t number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        const scenario::ScriptLine line(std::move(text));
        if (line.skipped()) {
            if (!m_seed) {
                m_seed = seedOf(line);
            }
            continue;
        }
        scenario::ScenarioCommand command;
        try {
            command = scenario::ScenarioCommand::parse(line);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("line " + std::to_string(number) + ": " + error.what());
        }
        // Ticks are summed, not stored: tick 5, a command, tick 3 stamps the command with 5 and
        // makes the length 8.
        if (command.verb == Verb::Tick) {
            ticks += command.count;
        } else {
            m_commands.push_back({ticks, std::move(command), line.text()});
        }
    }
    m_length = ticks;
}

ScriptReplay ScriptReplay::load(const std::filesystem::path& file) {
    // A folder, a pipe or a device would read as an empty replay or never end.
    std::string fault;
    const auto text = platform::readBoundedFile(file, {kMaxBytes, "a replay"}, fault);
    if (!text) {
        throw std::invalid_argument("the replay " + file.string() + " " + fault);
    }
    std::istringstream in(*text);
    try {
        return ScriptReplay(in);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(file.string() + ": " + error.what());
    }
}

std::vector<std::string> ScriptReplay::beforeTick(runtime::Stage& stage) {
    std::vector<std::string> unseen;
    // A command stamped 5 runs once the stage has run 5 ticks. With <= rather than ==, commands
    // whose tick has already passed still run, in script order.
    while (m_next < m_commands.size() && m_commands[m_next].ticksBefore <= stage.ticks()) {
        const auto& due = m_commands[m_next];
        const Verb verb = due.command.verb;
        if (verb == Verb::Accelerometer) {
            stage.accelerometerUpdate(due.command.number);
        } else if (scenario::runOnStage(stage, due.command) && verb != Verb::Input &&
                   verb != Verb::StageUp && verb != Verb::Activate && verb != Verb::Deactivate &&
                   verb != Verb::KeyDown) {
            unseen.push_back(due.line);
        }
        // The cursor moves on even when runOnStage() returns false, so such a command cannot hold
        // up those behind it.
        ++m_next;
    }
    return unseen;
}

}  // namespace bw::app

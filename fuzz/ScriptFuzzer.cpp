// A scenario script's text through the script reader, line by line as the runner reads it: every
// line is skipped, read or refused with std::invalid_argument, never anything else.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "scenario/ScenarioCommand.h"
#include "scenario/ScriptLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string text;
    while (std::getline(script, text)) {
        const bw::scenario::ScriptLine line(std::move(text));
        if (line.skipped()) {
            continue;
        }
        try {
            (void)bw::scenario::ScenarioCommand::parse(line);
        } catch (const std::invalid_argument&) {
        }
    }
    return 0;
}

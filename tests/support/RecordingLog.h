#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"

namespace bw::testing {

/// A debug log that keeps every line, for tests of what a backend says.
class RecordingLog final : public platform::DebugLog {
public:
    void write(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

}  // namespace bw::testing

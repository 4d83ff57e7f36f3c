#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"

namespace bw::platform::headless {

/// A debug log that keeps its lines for inspection and can mirror them as they come.
class HeadlessDebugLog final : public DebugLog {
public:
    /// Keeps the line, and passes it to the echo hook when one is set.
    void write(std::string_view line) override;

    /// The lines written since the last take, oldest first; they are forgotten here.
    std::vector<std::string> takeLines();

    /// Sets the hook that sees every line as it is written (for example to mirror it to stderr);
    /// an empty function removes it.
    void setEcho(std::function<void(std::string_view)> echo);

private:
    std::vector<std::string> m_lines;
    std::function<void(std::string_view)> m_echo;
};

}  // namespace bw::platform::headless

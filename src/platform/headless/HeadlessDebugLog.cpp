/*
 * Collects debug lines in memory until they are taken, and passes each one to an optional hook
 * right after storing it.
 */
#include "platform/headless/HeadlessDebugLog.h"

#include <utility>

namespace bw::platform::headless {

void HeadlessDebugLog::write(std::string_view line) {
    m_lines.emplace_back(line);
    if (m_echo) {
        m_echo(line);
    }
}

std::vector<std::string> HeadlessDebugLog::takeLines() {
    return std::exchange(m_lines, {});
}

void HeadlessDebugLog::setEcho(std::function<void(std::string_view)> echo) {
    m_echo = std::move(echo);
}

}  // namespace bw::platform::headless

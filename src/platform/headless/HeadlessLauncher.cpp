/*
 * Sorts the addresses the game wants opened: an openable one joins a list that a take empties, any
 * other leaves only a line in the debug log.
 */
#include "platform/headless/HeadlessLauncher.h"

#include <utility>

#include "platform/ExternalAddress.h"

namespace bw::platform::headless {

HeadlessLauncher::HeadlessLauncher(DebugLog& log) : m_log(log) {}

void HeadlessLauncher::openExternally(const std::string& url) {
    if (!openableExternally(url)) {
        m_log.write(droppedAddressLine(url));
        return;
    }
    m_opened.push_back(url);
}

std::vector<std::string> HeadlessLauncher::takeOpened() {
    return std::exchange(m_opened, {});
}

}  // namespace bw::platform::headless

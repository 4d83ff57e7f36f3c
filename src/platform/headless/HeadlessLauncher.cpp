#include "platform/headless/HeadlessLauncher.h"

#include <utility>

#include "platform/ExternalAddress.h"

namespace bw::platform::headless {

HeadlessLauncher::HeadlessLauncher(DebugLog& log) : m_log(log) {}

void HeadlessLauncher::openExternally(const std::string& url) {
    if (!openableExternally(url)) {
        // The address itself stays out of the log: it came from a web page.
        const auto scheme = addressScheme(url);
        m_log.write(scheme.empty() ? std::string("launcher: dropped an address without a scheme")
                                   : "launcher: dropped a " + std::string(scheme) +
                                         ": address (only http:, https: and mailto: are opened)");
        return;
    }
    m_opened.push_back(url);
}

std::vector<std::string> HeadlessLauncher::takeOpened() {
    return std::exchange(m_opened, {});
}

}  // namespace bw::platform::headless

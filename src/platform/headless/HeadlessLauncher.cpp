#include "platform/headless/HeadlessLauncher.h"

#include <utility>

namespace bw::platform::headless {

void HeadlessLauncher::openExternally(const std::string& url) {
    m_opened.push_back(url);
}

std::vector<std::string> HeadlessLauncher::takeOpened() {
    return std::exchange(m_opened, {});
}

}  // namespace bw::platform::headless

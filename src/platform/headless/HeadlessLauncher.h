#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"

namespace bw::platform::headless {

/// A launcher that opens nothing and remembers what it was asked to open.
class HeadlessLauncher final : public Launcher {
public:
    void openExternally(const std::string& url) override;

    /// The URLs asked for since the last take, in order; they are forgotten here.
    std::vector<std::string> takeOpened();

private:
    std::vector<std::string> m_opened;
};

}  // namespace bw::platform::headless

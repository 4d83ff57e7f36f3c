#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"

namespace bw::platform::headless {

/// A launcher that opens nothing and remembers what it was asked to open. As the real launchers
/// do, it hands on only http:, https: and mailto: addresses; any other is dropped with one line in
/// the debug log and never shows among the opened ones.
class HeadlessLauncher final : public Launcher {
public:
    /// A launcher that reports dropped addresses to `log`, which must outlive it.
    explicit HeadlessLauncher(DebugLog& log);

    void openExternally(const std::string& url) override;

    /// The URLs handed on since the last take, in order; they are forgotten here.
    std::vector<std::string> takeOpened();

private:
    DebugLog& m_log;
    std::vector<std::string> m_opened;
};

}  // namespace bw::platform::headless

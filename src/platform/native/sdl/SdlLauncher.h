#pragma once

#include <string>

#include "platform/Device.h"

namespace bw::platform::native {

/// Hands web pages and mail messages to the desktop (the browser, the mail program) through
/// SDL_OpenURL. Any other kind of address is dropped with one line in the debug log.
class SdlLauncher final : public Launcher {
public:
    /// Logs to `log`, which must outlive the launcher.
    explicit SdlLauncher(DebugLog& log) : m_log(log) {}

    /// Opens an http:, https: or mailto: URL; logs and drops anything else, and logs a failure of
    /// the desktop to open it.
    void openExternally(const std::string& url) override;

private:
    DebugLog& m_log;
};

}  // namespace bw::platform::native

#pragma once

#include <string>

#include "platform/Device.h"

namespace bw::platform::native {

/// The application on a desktop: the processor's name, the screen saver as the keep-awake mode,
/// and the end of the run as a request that the window's loop carries out.
class SdlApplication final : public Application {
public:
    /// Reports `architecture` when given, otherwise "ARM" on ARM processors and the processor's
    /// own name (uname's machine, such as "x86_64") elsewhere.
    explicit SdlApplication(std::string architecture = {});

    [[nodiscard]] std::string architecture() const override { return m_architecture; }
    /// Keeps the screen saver away while on, lets it come again when off.
    void setKeepAwake(bool on) override;
    /// Asks the window's loop to end the run after this tick; the loop closes the window, the
    /// sound and the records in order.
    void exit() override { m_exitRequested = true; }
    [[nodiscard]] bool exitRequested() const override { return m_exitRequested; }

    /// The name an ARM machine of `machine` (uname's name of the processor) reports as: "ARM"
    /// for every ARM processor ("aarch64", "armv7l", "arm64"…), the name itself for others.
    [[nodiscard]] static std::string architectureOf(const std::string& machine);

private:
    std::string m_architecture;
    bool m_exitRequested = false;
};

}  // namespace bw::platform::native

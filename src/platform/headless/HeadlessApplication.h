#pragma once

#include <string>

#include "platform/Device.h"

namespace bw::platform::headless {

/// An application that remembers what the game asked of the system.
class HeadlessApplication final : public Application {
public:
    /// An application reporting `architecture` as the processor architecture.
    explicit HeadlessApplication(std::string architecture);

    [[nodiscard]] std::string architecture() const override { return m_architecture; }

    void setKeepAwake(bool on) override;

    /// Only notes the request; whoever runs the ticks ends the run.
    void exit() override;

    [[nodiscard]] bool exitRequested() const override { return m_exitRequested; }

    /// Whether the game last asked to keep the screen awake (false before it asked).
    [[nodiscard]] bool keepAwake() const { return m_keepAwake; }

private:
    std::string m_architecture;
    bool m_keepAwake = false;
    bool m_exitRequested = false;
};

}  // namespace bw::platform::headless

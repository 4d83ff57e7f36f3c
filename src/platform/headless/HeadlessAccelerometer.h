#pragma once

#include <functional>

#include "platform/Device.h"

namespace bw::platform::headless {

/// An accelerometer whose readings come from whoever drives it.
class HeadlessAccelerometer final : public Accelerometer {
public:
    /// True until `setSupported` says otherwise.
    [[nodiscard]] bool supported() const override { return m_supported; }

    void setListener(std::function<void(double x)> listener) override;

    /// Decides whether the device claims to have an accelerometer.
    void setSupported(bool supported);

    /// Hands the reading `x` (in g) to the listener at once, if there is one, supported or not.
    void emit(double x);

private:
    bool m_supported = true;
    std::function<void(double x)> m_listener;
};

}  // namespace bw::platform::headless

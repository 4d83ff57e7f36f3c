#pragma once

#include <functional>

#include "platform/Device.h"
#include "platform/EventQueue.h"
#include "platform/Platform.h"

namespace bw::platform::native {

/// The accelerometer of a desktop: its readings are made up by the window's controls from the
/// keyboard, a game controller's stick or a real sensor (see DesktopControls), and reach the
/// listener through the event queue, at the start of the next tick like any other input.
class DesktopAccelerometer final : public platform::Accelerometer {
public:
    /// Posts to `events`; the accelerometer must outlive every delivery of the queue.
    explicit DesktopAccelerometer(platform::EventQueue& events);

    /// Always true: the keyboard can steer on any desktop.
    [[nodiscard]] bool supported() const override { return true; }

    void setListener(std::function<void(double x)> listener) override;

    /// Posts the reading `x` (in g); at delivery it goes to the listener set at that moment, if
    /// any.
    void post(double x);

private:
    platform::EventQueue& m_events;
    std::function<void(double x)> m_listener;
};

/// The platform `parts` with its accelerometer replaced by `accelerometer`.
[[nodiscard]] platform::Platform withAccelerometer(const platform::Platform& parts,
                                                   platform::Accelerometer& accelerometer);

}  // namespace bw::platform::native

/*
 * Turns readings into queued events and builds a copy of a platform around another accelerometer.
 * The listener is looked up at delivery, so clearing it also silences readings that are already
 * waiting.
 */
#include "platform/native/sdl/DesktopAccelerometer.h"

#include <utility>

namespace bw::platform::native {

DesktopAccelerometer::DesktopAccelerometer(platform::EventQueue& events) : m_events(events) {}

void DesktopAccelerometer::setListener(std::function<void(double x)> listener) {
    m_listener = std::move(listener);
}

void DesktopAccelerometer::post(double x) {
    m_events.post([this, x] {
        // A copy, so that the listener may replace itself while it runs.
        const auto listener = m_listener;
        if (listener) {
            listener(x);
        }
    });
}

platform::Platform withAccelerometer(const platform::Platform& parts,
                                     platform::Accelerometer& accelerometer) {
    // Every part is passed on by name, in the order of declaration that C++ demands; a part added
    // to Platform has to be added here too.
    return platform::Platform{
        .events = parts.events,
        .records = parts.records,
        .sound = parts.sound,
        .network = parts.network,
        .launcher = parts.launcher,
        .accelerometer = accelerometer,
        .application = parts.application,
        .log = parts.log,
        .random = parts.random,
    };
}

}  // namespace bw::platform::native

#include "platform/headless/HeadlessAccelerometer.h"

#include <utility>

namespace bw::platform::headless {

void HeadlessAccelerometer::setListener(std::function<void(double x)> listener) {
    m_listener = std::move(listener);
}

void HeadlessAccelerometer::setSupported(bool supported) {
    m_supported = supported;
}

void HeadlessAccelerometer::emit(double x) {
    // A copy, so that the listener may replace itself while it runs.
    const auto listener = m_listener;
    if (listener) {
        listener(x);
    }
}

}  // namespace bw::platform::headless

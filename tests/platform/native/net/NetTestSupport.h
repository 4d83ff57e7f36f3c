#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Device.h"
#include "platform/EventQueue.h"
#include "platform/native/net/CurlNetwork.h"
#include "support/RecordingLog.h"

namespace bw::test {

/// A debug log that keeps its lines.
using RecordingLog = bw::testing::RecordingLog;

/// Runs the window's between-ticks work (poll the network, deliver the events) until `done` holds
/// or `limit` has passed; whether `done` held.
inline bool pumpUntil(platform::native::CurlNetwork& network, platform::EventQueue& events,
                      const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        network.poll();
        events.deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

/// Runs the between-ticks work for `span`, whatever happens.
inline void pumpFor(platform::native::CurlNetwork& network, platform::EventQueue& events,
                    std::chrono::milliseconds span) {
    pumpUntil(
        network, events, [] { return false; }, span);
}

}  // namespace bw::test

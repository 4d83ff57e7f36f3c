#pragma once

#include <cstdint>
#include <string>

#include "platform/EventQueue.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessAccelerometer.h"
#include "platform/headless/HeadlessApplication.h"
#include "platform/headless/HeadlessDebugLog.h"
#include "platform/headless/HeadlessLauncher.h"
#include "platform/headless/HeadlessNetwork.h"
#include "platform/headless/HeadlessRandom.h"
#include "platform/headless/HeadlessRecordStore.h"
#include "platform/headless/HeadlessSoundPlayer.h"

namespace bw::platform::headless {

/// A whole platform without a machine behind it, for tests and scenario runs: it owns one headless
/// implementation of each facility and the event queue, and lets the runner inspect and steer them.
class HeadlessPlatform {
public:
    /// How the platform starts.
    struct Options {
        /// The seed of a run that names none, so that every such run repeats the same numbers.
        static constexpr std::uint64_t kDefaultSeed = 20261222;

        /// The architecture the application reports; empty means this machine's (uname's machine).
        std::string architecture;
        /// The seed of the random sequence.
        std::uint64_t seed = kDefaultSeed;
        /// Whether probes find the site reachable.
        bool siteUp = false;

        /// The defaults with the site reachable, or not.
        static Options online(bool up = true) {
            Options options;
            options.siteUp = up;
            return options;
        }
    };

    /// A platform with the default options.
    HeadlessPlatform();

    /// A platform started as `options` say.
    explicit HeadlessPlatform(Options options);

    // The platform hands out references to its members.
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    /// The facilities for the stage; they live as long as this object.
    [[nodiscard]] Platform platform();

    /// The queue the stage delivers at the start of each tick.
    [[nodiscard]] EventQueue& events() { return m_events; }
    /// The debug log; lines of the record store's failures go here too.
    [[nodiscard]] HeadlessDebugLog& log() { return m_log; }
    /// The record store.
    [[nodiscard]] HeadlessRecordStore& records() { return m_records; }
    /// The sound player.
    [[nodiscard]] HeadlessSoundPlayer& sound() { return m_sound; }
    /// The network, its probes and its web views.
    [[nodiscard]] HeadlessNetwork& network() { return m_network; }
    /// The launcher.
    [[nodiscard]] HeadlessLauncher& launcher() { return m_launcher; }
    /// The accelerometer.
    [[nodiscard]] HeadlessAccelerometer& accelerometer() { return m_accelerometer; }
    /// The application.
    [[nodiscard]] HeadlessApplication& application() { return m_application; }
    /// The random numbers.
    [[nodiscard]] HeadlessRandom& random() { return m_random; }

private:
    // Declared before the members that keep references to them.
    EventQueue m_events;
    HeadlessDebugLog m_log;
    HeadlessRecordStore m_records;
    HeadlessSoundPlayer m_sound;
    HeadlessNetwork m_network;
    HeadlessLauncher m_launcher;
    HeadlessAccelerometer m_accelerometer;
    HeadlessApplication m_application;
    HeadlessRandom m_random;
};

}  // namespace bw::platform::headless

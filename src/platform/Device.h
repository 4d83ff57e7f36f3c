#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bw::platform {

/// Hands a URL (a web page or a mail message) to the system.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// Asks the system to open `url`; failures are the system's to report.
    virtual void openExternally(const std::string& url) = 0;
};

/// The accelerometer. Its readings reach the listener as events between ticks.
class Accelerometer {
public:
    virtual ~Accelerometer() = default;

    /// Whether the device has one.
    [[nodiscard]] virtual bool supported() const = 0;

    /// Sets the one listener of update events; it receives the x acceleration in g.
    virtual void setListener(std::function<void(double x)> listener) = 0;
};

/// The application as the system sees it.
class Application {
public:
    virtual ~Application() = default;

    /// The processor architecture name the system reports (for example "x86_64" or "ARM").
    [[nodiscard]] virtual std::string architecture() const = 0;

    /// Keeps the screen awake while on, lets it sleep again when off.
    virtual void setKeepAwake(bool on) = 0;

    /// Ends the application after the running tick.
    virtual void exit() = 0;

    /// Whether the game asked to end the application.
    [[nodiscard]] virtual bool exitRequested() const = 0;
};

/// The developer's log.
class DebugLog {
public:
    virtual ~DebugLog() = default;

    /// Writes one line.
    virtual void write(std::string_view line) = 0;
};

/// Uniform random numbers.
class Random {
public:
    virtual ~Random() = default;

    /// A uniform value from 0 up to, not including, 1.
    virtual double uniform() = 0;
};

}  // namespace bw::platform

#pragma once

#include <map>
#include <ostream>

#include <SDL.h>

#include "platform/native/sdl/SdlHandles.h"
#include "platform/native/sdl/SdlSubsystem.h"

namespace bw::platform::native {

/// Keeps the machine's game controllers and its accelerometer open for as long as it lives, so
/// that SDL sends their events: every game controller while it is plugged in (SDL announces those
/// present at the start as well) and the first accelerometer sensor. What cannot be started or
/// opened is reported on `errors`, one line each, and left out; the keyboard always remains.
class InputDevices {
public:
    /// Starts SDL's game controller and sensor support and opens the accelerometer, if any.
    explicit InputDevices(std::ostream& errors);

    /// Opens a game controller that was plugged in and closes one that was pulled out; ignores
    /// other events.
    void handle(const SDL_Event& event);

    /// How many game controllers are open.
    [[nodiscard]] std::size_t controllers() const { return m_controllers.size(); }
    /// Whether an accelerometer is open.
    [[nodiscard]] bool hasAccelerometer() const { return m_accelerometer != nullptr; }

private:
    void openAccelerometer();

    std::ostream& m_errors;
    // Before the handles, so that those are closed while their subsystem still runs.
    SdlSubsystem m_controllerSupport;
    SdlSubsystem m_sensorSupport;
    std::map<SDL_JoystickID, SdlGameController> m_controllers;
    SdlSensor m_accelerometer;
};

}  // namespace bw::platform::native

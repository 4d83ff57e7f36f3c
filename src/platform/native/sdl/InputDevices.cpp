/*
 * Opens the accelerometer once at construction, while game controllers come and go with the events
 * passed to handle(). A failure costs only the device concerned: it is written to the error stream
 * and the rest carries on.
 */
#include "platform/native/sdl/InputDevices.h"

#include <utility>

namespace bw::platform::native {

InputDevices::InputDevices(std::ostream& errors)
    : m_errors(errors),
      m_controllerSupport(SDL_INIT_GAMECONTROLLER),
      m_sensorSupport(SDL_INIT_SENSOR) {
    if (!m_controllerSupport.started()) {
        m_errors << "bouncewick: cannot use game controllers (SDL: " << m_controllerSupport.fault()
                 << "); playing with the keyboard\n";
    }
    if (m_sensorSupport.started()) {
        openAccelerometer();
    }
}

void InputDevices::openAccelerometer() {
    // SDL_NumSensors() is negative on an error, in which case the loop does not run.
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) != SDL_SENSOR_ACCEL) {
            continue;
        }
        m_accelerometer.reset(SDL_SensorOpen(index));
        if (!m_accelerometer) {
            m_errors << "bouncewick: cannot open the accelerometer (SDL: " << SDL_GetError()
                     << "); steering with the keyboard\n";
        }
        // Reached for the first accelerometer even if it failed to open; later ones are not tried.
        return;
    }
}

void InputDevices::handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED && m_controllerSupport.started()) {
        // For this event `which` is the device index; every later event names the controller
        // by its instance id.
        SdlGameController controller(SDL_GameControllerOpen(event.cdevice.which));
        if (!controller) {
            m_errors << "bouncewick: cannot open the game controller " << event.cdevice.which
                     << " (SDL: " << SDL_GetError() << ")\n";
            return;
        }
        // The instance id is the key that the removal event will name. When it is already present,
        // try_emplace leaves `controller` unmoved, and it is closed at the end of this block.
        const SDL_JoystickID id =
            SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
        // Opening one already open only adds to SDL's count, which the duplicate gives back.
        m_controllers.try_emplace(id, std::move(controller));
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // An id that was never stored, after a failed opening for instance, erases nothing.
        m_controllers.erase(event.cdevice.which);
    }
}

}  // namespace bw::platform::native

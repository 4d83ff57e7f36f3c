#pragma once

#include <SDL.h>

namespace bw::app::testing {

/// A synthetic keyboard event for `code`, as SDL would deliver it; `repeat` marks a held key.
inline SDL_Event keyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    return event;
}

/// The game controller that the synthetic controller events come from.
constexpr SDL_JoystickID kPad = 3;

/// A button of the controller going down or up.
inline SDL_Event padButton(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.which = kPad;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

/// An axis of the controller moved to `value`, by default the left stick's x.
inline SDL_Event stick(Sint16 value, SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_LEFTX) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = kPad;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = value;
    return event;
}

/// The controller pulled out.
inline SDL_Event unplugged() {
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = kPad;
    return event;
}

}  // namespace bw::app::testing

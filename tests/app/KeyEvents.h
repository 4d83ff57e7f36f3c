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

}  // namespace bw::app::testing

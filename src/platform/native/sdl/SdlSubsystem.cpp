/*
 * Ties started SDL subsystems to an object's lifetime and keeps the failure message for the
 * caller.
 */
#include "platform/native/sdl/SdlSubsystem.h"

namespace bw::platform::native {

SdlSubsystem::SdlSubsystem(Uint32 flags)
    : m_flags(flags), m_started(SDL_InitSubSystem(flags) == 0) {
    if (!m_started) {
        m_fault = SDL_GetError();
    }
}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts starts per subsystem, so quitting after a failed start could end another holder's
    // use.
    if (m_started) {
        SDL_QuitSubSystem(m_flags);
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

}  // namespace bw::platform::native

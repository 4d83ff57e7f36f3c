/*
 * Filters addresses by scheme before SDL sees them, and turns a refused address or a failed
 * SDL_OpenURL into a log line, so the caller gets no error back.
 */
#include "platform/native/sdl/SdlLauncher.h"

#include <SDL.h>

#include "platform/ExternalAddress.h"

namespace bw::platform::native {

void SdlLauncher::openExternally(const std::string& url) {
    if (!openableExternally(url)) {
        m_log.write(droppedAddressLine(url));
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        m_log.write("launcher: the desktop cannot open a " + std::string(addressScheme(url)) +
                    ": address (SDL: " + SDL_GetError() + ")");
    }
}

}  // namespace bw::platform::native

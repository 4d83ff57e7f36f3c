#include "platform/native/sdl/SdlLauncher.h"

#include <SDL.h>

#include "platform/ExternalUrl.h"

namespace bw::platform::native {

void SdlLauncher::openExternally(const std::string& url) {
    if (!openableExternally(url)) {
        m_log.write("not opening '" + url.substr(0, 200) + "': only web and mail addresses open");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        m_log.write("cannot open '" + url.substr(0, 200) + "' (SDL: " + SDL_GetError() + ")");
    }
}

}  // namespace bw::platform::native

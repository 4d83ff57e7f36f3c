#include "platform/native/sdl/SdlVideo.h"

#include <string>

#include <SDL.h>

#include "platform/native/sdl/WindowError.h"

namespace bw::platform::native {

SdlVideo::SdlVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowError(std::string("no display available (SDL: ") + SDL_GetError() + ")");
    }
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

}  // namespace bw::platform::native

/*
 * Starts SDL video for the object's lifetime and turns a start that ended on a driver showing
 * nothing into a WindowError, unless SDL_VIDEODRIVER named that driver.
 */
#include "platform/native/sdl/SdlVideo.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "platform/native/sdl/WindowError.h"

namespace bw::platform::native {

SdlVideo::SdlVideo() {
    // Without a runtime folder no Wayland compositor can be reached, and asking for one only
    // prints the Wayland library's own complaint before ours.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string fault = SDL_GetError();
        throw WindowError(std::string(kNoDisplay) + " (SDL: " + fault + ")");
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && invisible(driver) && !requested(driver)) {
        // The destructor does not run for an object whose constructor throws, so the subsystem has
        // to be stopped by hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(std::string(kNoDisplay));
    }
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

bool SdlVideo::invisible(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

bool SdlVideo::requested(std::string_view driver) {
    // The lengths are compared first because a string_view need not end in a zero; case is
    // ignored, so "Dummy" matches "dummy".
    const auto sameName = [driver](std::string_view name) {
        return name.size() == driver.size() &&
               SDL_strncasecmp(name.data(), driver.data(), name.size()) == 0;
    };
    const char* variable = std::getenv("SDL_VIDEODRIVER");
    std::string_view wanted = variable ? variable : "";
    while (!wanted.empty()) {
        const auto comma = wanted.find(',');
        if (sameName(wanted.substr(0, comma))) {
            return true;
        }
        // For "x11,dummy" the first pass tests "x11" and leaves "dummy"; the second finds no
        // comma, tests the rest and ends the loop.
        wanted = comma == std::string_view::npos ? std::string_view() : wanted.substr(comma + 1);
    }
    return false;
}

}  // namespace bw::platform::native

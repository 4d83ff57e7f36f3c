#include <iostream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/bouncewick/Program.h"

#if defined(__SANITIZE_ADDRESS__)
#define BW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BW_ADDRESS_SANITIZER 1
#endif
#endif

// SDL.h renames main where the system starts programs through its own entry point.
int main(int argc, char* argv[]) {
#ifdef BW_ADDRESS_SANITIZER
    // OpenGL drivers are modules that SDL unloads before the leak report, which then lists their
    // allocations as leaks of unknown modules. Under the sanitizers the window draws with SDL's
    // software renderer, whatever the video driver; SDL_RENDER_DRIVER still chooses another.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
#endif
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return bw::app::Program(std::cout, std::cerr).run(arguments);
}

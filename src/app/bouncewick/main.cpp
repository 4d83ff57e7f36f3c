#include <iostream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/bouncewick/Program.h"

// SDL.h renames main where the system starts programs through its own entry point.
int main(int argc, char* argv[]) {
    // The art is rasterised at the window's own pixel size, so drawing is copying textures, which
    // SDL's software renderer does within a few milliseconds even fullscreen; it spares the OpenGL
    // driver, which costs about a hundred megabytes more and, where it is itself a software
    // rasteriser, more time as well (docs/PERFORMANCE.md). SDL_RENDER_DRIVER still chooses another.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return bw::app::Program(std::cout, std::cerr).run(arguments);
}

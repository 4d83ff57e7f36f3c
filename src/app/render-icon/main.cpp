#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

// Rasterises an SVG picture into a square PNG of the given size, for the icons that an
// installation puts beside the scalable one: render-icon SVG SIZE PNG.
int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render-icon SVG SIZE PNG\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size <= 0 || size > 4096) {
        std::fprintf(stderr, "render-icon: '%s' is no size in pixels\n", argv[2]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "render-icon: cannot read %s (%s)\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    if (!picture) {
        std::fprintf(stderr, "render-icon: %s is no picture (%s)\n", argv[1], IMG_GetError());
        return 1;
    }
    const int saved = IMG_SavePNG(picture, argv[3]);
    SDL_FreeSurface(picture);
    if (saved != 0) {
        std::fprintf(stderr, "render-icon: cannot write %s (%s)\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}

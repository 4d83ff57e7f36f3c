/*
 * Gives each kind of SDL object an owning pointer that releases it on destruction, with a single
 * deleter whose overloads are picked by pointer type. An empty handle releases nothing.
 */
#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace bw::platform::native {

/// Releases SDL objects through their own destroy functions.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    // Destroying a renderer also frees its textures, so texture handles must be gone before it.
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    // SDL counts how often a controller is opened, and this gives back one opening.
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
    void operator()(SDL_Sensor* sensor) const { SDL_SensorClose(sensor); }
};

using SdlWindow = std::unique_ptr<SDL_Window, SdlDeleter>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SdlTexture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TtfFont = std::unique_ptr<TTF_Font, SdlDeleter>;
using SdlGameController = std::unique_ptr<SDL_GameController, SdlDeleter>;
using SdlSensor = std::unique_ptr<SDL_Sensor, SdlDeleter>;

}  // namespace bw::platform::native

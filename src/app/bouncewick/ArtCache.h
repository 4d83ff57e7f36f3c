#pragma once

#include <cstddef>
#include <map>
#include <ostream>
#include <set>

#include <SDL.h>

#include "app/bouncewick/ArtLibrary.h"
#include "platform/native/sdl/SdlHandles.h"

namespace bw::app {

/// The art's textures for one renderer, each rasterised from its SVG at the window's real pixel
/// scale so that nothing is scaled up. A texture is made on its first use and kept until the scale
/// changes; art that cannot be rasterised is reported once and gives no texture, so its object is
/// drawn as a box.
class ArtCache {
public:
    ArtCache(SDL_Renderer& renderer, std::ostream& errors);

    /// Sets the window pixels per stage pixel; a new scale drops every texture.
    void setScale(double scale);
    [[nodiscard]] double scale() const { return m_scale; }

    /// The texture of the entry's art at its box times the scale; null when it cannot be made.
    [[nodiscard]] SDL_Texture* get(const ArtEntry& entry);

    /// How many textures are kept.
    [[nodiscard]] std::size_t size() const { return m_textures.size(); }
    /// How many SVG rasterisations have run, all told.
    [[nodiscard]] std::size_t rasterisations() const { return m_rasterisations; }

private:
    SDL_Renderer& m_renderer;
    std::ostream& m_errors;
    double m_scale = 1;
    std::map<const ArtEntry*, platform::native::SdlTexture> m_textures;
    std::set<const ArtEntry*> m_failed;
    std::size_t m_rasterisations = 0;
};

}  // namespace bw::app

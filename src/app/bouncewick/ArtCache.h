#pragma once

#include <cstddef>
#include <cstdint>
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

    /// Ends a frame: a large texture (a screen's background, kLargeTextureBytes or more) that no
    /// frame has asked for in the last kKeepFrames frames is let go, so that the screens left
    /// behind do not keep their art; it is rasterised again when it is drawn again. Small art
    /// stays.
    void endFrame();
    static constexpr std::size_t kLargeTextureBytes = std::size_t{512} * 1024;
    static constexpr std::uint64_t kKeepFrames = 150;

    /// How many textures are kept.
    [[nodiscard]] std::size_t size() const { return m_textures.size(); }
    /// How many SVG rasterisations have run, all told.
    [[nodiscard]] std::size_t rasterisations() const { return m_rasterisations; }

private:
    SDL_Renderer& m_renderer;
    std::ostream& m_errors;
    double m_scale = 1;
    struct Kept {
        platform::native::SdlTexture texture;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };
    std::map<const ArtEntry*, Kept> m_textures;
    std::uint64_t m_frame = 0;
    std::set<const ArtEntry*> m_failed;
    std::size_t m_rasterisations = 0;
};

}  // namespace bw::app

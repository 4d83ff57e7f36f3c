#include "app/bouncewick/ArtCache.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

namespace bw::app {

using platform::native::SdlSurface;
using platform::native::SdlTexture;

ArtCache::ArtCache(SDL_Renderer& renderer, std::ostream& errors)
    : m_renderer(renderer), m_errors(errors) {}

void ArtCache::setScale(double scale) {
    if (scale <= 0 || scale == m_scale) {
        return;
    }
    m_scale = scale;
    m_textures.clear();
}

SDL_Texture* ArtCache::get(const ArtEntry& entry) {
    if (entry.drawsNothing() || m_failed.contains(&entry)) {
        return nullptr;
    }
    if (const auto found = m_textures.find(&entry); found != m_textures.end()) {
        return found->second.get();
    }
    const int width = std::max(1, static_cast<int>(std::lround(entry.box.width() * m_scale)));
    const int height = std::max(1, static_cast<int>(std::lround(entry.box.height() * m_scale)));
    ++m_rasterisations;
    SDL_RWops* source = SDL_RWFromConstMem(entry.svg.data(), static_cast<int>(entry.svg.size()));
    SdlSurface surface(source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr);
    if (source) {
        SDL_RWclose(source);
    }
    SdlTexture texture(surface ? SDL_CreateTextureFromSurface(&m_renderer, surface.get())
                               : nullptr);
    if (!texture) {
        m_errors << "bouncewick: cannot rasterise " << entry.file.string() << " at " << width << "x"
                 << height << " (" << SDL_GetError() << "); drawing its box instead\n";
        m_failed.insert(&entry);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return m_textures.emplace(&entry, std::move(texture)).first->second.get();
}

}  // namespace bw::app

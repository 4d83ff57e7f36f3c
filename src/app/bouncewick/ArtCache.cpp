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
        found->second.lastFrame = m_frame;
        return found->second.texture.get();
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
    const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return m_textures.emplace(&entry, Kept{std::move(texture), bytes, m_frame})
        .first->second.texture.get();
}

void ArtCache::endFrame() {
    ++m_frame;
    std::erase_if(m_textures, [this](const auto& kept) {
        return kept.second.bytes >= kLargeTextureBytes &&
               kept.second.lastFrame + kKeepFrames < m_frame;
    });
}

}  // namespace bw::app

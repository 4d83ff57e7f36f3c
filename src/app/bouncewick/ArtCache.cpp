#include "app/bouncewick/ArtCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <SDL_image.h>

namespace bw::app {

using platform::native::SdlSurface;
using platform::native::SdlTexture;

namespace {

/// Whether every pixel of the 32-bit surface is fully opaque, so that copying it over what is
/// below gives what blending it would.
bool fullyOpaque(SDL_Surface& surface) {
    const Uint32 mask = surface.format->Amask;
    if (surface.format->BytesPerPixel != 4 || mask == 0 || SDL_LockSurface(&surface) != 0) {
        return false;
    }
    bool opaque = true;
    for (int row = 0; row < surface.h && opaque; ++row) {
        const auto* pixels =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(row) * surface.pitch);
        opaque = std::all_of(pixels, pixels + surface.w,
                             [mask](Uint32 pixel) { return (pixel & mask) == mask; });
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

}  // namespace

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
    // Opaque art (a sky) is copied rather than blended: the same pixels, for much less work. Art
    // that fades is blended whatever it holds, as its alpha is set when it is drawn.
    const bool copied = !entry.fade && fullyOpaque(*surface);
    SDL_SetTextureBlendMode(texture.get(), copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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

/*
 * Renders each distinct text once into an SDL texture and hands it out again for as long as frames
 * keep asking for it. get() stamps an entry with the current frame number and endFrame() drops the
 * entries without that stamp, so endFrame() belongs after a frame's texts are drawn. Without a
 * font, get() returns null and no text is rendered.
 */
#include "app/bouncewick/TextCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bw::app {

using platform::native::SdlSurface;

TextCache::TextCache(SDL_Renderer& renderer, const std::filesystem::path& fontFile, int pointSize,
                     std::ostream& errors, int outline, SDL_Color outlineColour)
    : m_renderer(renderer),
      m_pointSize(pointSize),
      m_outline(outline),
      m_outlineColour(outlineColour) {
    if (TTF_Init() != 0) {
        errors << "bouncewick: cannot start the font renderer (" << TTF_GetError()
               << "); drawing boxes without text\n";
        return;
    }
    m_ttfStarted = true;
    m_font.reset(TTF_OpenFont(fontFile.string().c_str(), pointSize));
    if (!m_font) {
        errors << "bouncewick: cannot open the font " << fontFile.string() << " (" << TTF_GetError()
               << "); drawing boxes without text\n";
    }
}

TextCache::~TextCache() {
    // Textures and the font must go before the font renderer stops.
    m_texts.clear();
    m_font.reset();
    if (m_ttfStarted) {
        TTF_Quit();
    }
}

// The pointer is good until endFrame() or setScale() drops the entry.
const TextCache::Text* TextCache::get(const std::string& text) {
    if (!m_font || text.empty()) {
        return nullptr;
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        Text made;
        SdlSurface surface = render(text);
        if (surface) {
            made.texture.reset(SDL_CreateTextureFromSurface(&m_renderer, surface.get()));
            made.width = surface->w;
            made.height = surface->h;
        }
        // A text that failed is kept too, so that it is not tried again every frame.
        found = m_texts.emplace(text, std::move(made)).first;
    }
    found->second.lastUsed = m_frame;
    return found->second.texture ? &found->second : nullptr;
}

void TextCache::setScale(double scale) {
    if (scale <= 0 || scale == m_scale || !m_font) {
        return;
    }
    m_scale = scale;
    m_texts.clear();
    // Rounded, and at least 1: 28 points at scale 1.5 become 42.
    TTF_SetFontSize(m_font.get(), std::max(1, static_cast<int>(std::lround(m_pointSize * scale))));
}

SdlSurface TextCache::render(const std::string& text) {
    // White, so that a texture colour modulation can tint the letters. The wrap width of 0 below
    // breaks lines at newlines only.
    const SDL_Color white{255, 255, 255, 255};
    SdlSurface fill(TTF_RenderUTF8_Blended_Wrapped(m_font.get(), text.c_str(), white, 0));
    const int outline = static_cast<int>(std::lround(m_outline * m_scale));
    if (!fill || outline <= 0) {
        return fill;
    }
    TTF_SetFontOutline(m_font.get(), outline);
    SdlSurface ring(TTF_RenderUTF8_Blended_Wrapped(m_font.get(), text.c_str(), m_outlineColour, 0));
    // Set back before any return, or the next text's fill would be rendered with an outline.
    TTF_SetFontOutline(m_font.get(), 0);
    if (!ring) {
        return fill;
    }
    // The ring is larger by the outline on each side, so the letters go that far in: at 2, 2 for
    // an outline of 2.
    SDL_Rect inside{outline, outline, fill->w, fill->h};
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill.get(), nullptr, ring.get(), &inside);
    return ring;
}

void TextCache::endFrame() {
    // A text last asked for in frame 7 survives the end of that frame and goes at the end of frame
    // 8.
    std::erase_if(m_texts, [this](const auto& entry) { return entry.second.lastUsed != m_frame; });
    ++m_frame;
}

}  // namespace bw::app

/*
 * Turns texts into textures once and draws them fitted into boxes, tinted at draw time. A draw
 * asks get() for the text, which on a miss cuts it, renders it to a surface, measures its painted
 * part and stores the texture under the full text; fit() then works out the place from those
 * measures. The font size and the stored textures both follow the current scale, so setScale()
 * changes them together. Each use stamps an entry with the frame number, and endFrame(), called
 * once a frame, drops the entries without the current stamp.
 */
#include "drawing/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "drawing/PixelGrid.h"

namespace bw::drawing {

using platform::native::SdlSurface;

namespace {

/// The smallest box around the surface's pixels that are not fully transparent; the whole
/// surface for one whose pixels are not 32-bit or cannot be read.
SDL_Rect paintedArea(SDL_Surface& surface) {
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    // The lock comes last in the condition, so it is taken only for a surface that will be read,
    // and the single unlock below matches it.
    if (surface.format->BytesPerPixel != 4 || surface.format->Amask == 0 ||
        SDL_LockSurface(&surface) != 0) {
        return whole;
    }
    // The box starts inside out, so the first painted pixel sets all four sides. If `right` is
    // still -1 afterwards, nothing was painted.
    int left = surface.w;
    int right = -1;
    int top = surface.h;
    int bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width times 4, so the step is
        // made in bytes before the cast to pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & surface.format->Amask) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    SDL_UnlockSurface(&surface);
    if (right < 0) {
        return whole;
    }
    // Both edges are painted pixels, hence the + 1: columns 3 to 7 are 5 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

TextCache::TextCache(SDL_Renderer& renderer, const std::filesystem::path& fontFile, int pointSize,
                     std::ostream& errors, int outline, SDL_Color outlineColour)
    : m_renderer(renderer),
      m_errors(errors),
      m_pointSize(pointSize),
      m_outline(outline),
      m_outlineColour(outlineColour) {
    if (TTF_Init() != 0) {
        errors << "bouncewick: cannot start the font renderer (" << TTF_GetError()
               << "); drawing boxes without text\n";
        return;
    }
    // Remembered so that the destructor calls TTF_Quit() only to match a TTF_Init() that
    // succeeded, even when the font then fails to open.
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

// The cache owns the returned text. The pointer holds until setScale() or endFrame() drops the
// entry; adding other texts does not move it, as map nodes stay in place.
const TextCache::Text* TextCache::get(const std::string& text) {
    if (!m_font || text.empty()) {
        return nullptr;
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        Text made;
        SdlSurface surface = render(rendered(text));
        if (surface) {
            made.texture.reset(SDL_CreateTextureFromSurface(&m_renderer, surface.get()));
            made.width = surface->w;
            made.height = surface->h;
            made.ink = paintedArea(*surface);
        }
        // A text that failed is kept too, so that it is not tried again every frame.
        found = m_texts.emplace(text, std::move(made)).first;
    }
    // Failed texts are stamped as well, so one that is asked for in every frame stays known as
    // failed.
    found->second.lastUsed = m_frame;
    return found->second.texture ? &found->second : nullptr;
}

// Example: at scale 2, a texture of 200 by 40 with ink at (10, 8) of 180 by 24 has letters of 90
// by 12 stage pixels. A room of 45 by 20 at the origin shrinks it by 0.5 to 50 by 10, placed at
// left -2.5 and top 5. The letters then span 0 to 45 across and 7 to 13 down; only the clear
// margin sticks out of the room.
TextCache::Placement TextCache::fit(const Text& text, double scale, const runtime::Rect& room) {
    // Sizes in stage pixels: the texture is in window pixels.
    const double inkLeft = text.ink.x / scale;
    const double inkTop = text.ink.y / scale;
    const double inkWidth = text.ink.w / scale;
    const double inkHeight = text.ink.h / scale;
    // Never above 1, so a text is not enlarged, and never below 0, so a room of negative size
    // cannot turn it over.
    const double shrink =
        std::max(0.0, std::min({1.0, room.width() / inkWidth, room.height() / inkHeight}));
    const double width = text.width / scale * shrink;
    const double height = text.height / scale * shrink;
    const double left = room.left + (room.width() - inkWidth * shrink) / 2 - inkLeft * shrink;
    double top = room.top + (room.height() - height) / 2;
    const double lettersTop = top + inkTop * shrink;
    const double lettersBottom = lettersTop + inkHeight * shrink;
    // The shrunk letters are no taller than the room, so they can stick out at one end only, and
    // the shift cannot push them out at the other.
    if (lettersTop < room.top) {
        top += room.top - lettersTop;
    } else if (lettersBottom > room.bottom) {
        top -= lettersBottom - room.bottom;
    }
    return {runtime::Rect::fromSize(left, top, width, height),
            runtime::Rect::fromSize(left + inkLeft * shrink, top + inkTop * shrink,
                                    inkWidth * shrink, inkHeight * shrink)};
}

bool TextCache::drawFitted(const std::string& text, const runtime::Rect& room, SDL_Color colour) {
    const Text* cached = get(text);
    if (!cached || room.width() <= 0 || room.height() <= 0) {
        return false;
    }
    const runtime::Rect box = fit(*cached, m_scale, room).texture;
    SDL_FRect drawn{static_cast<float>(box.left), static_cast<float>(box.top),
                    static_cast<float>(box.width()), static_cast<float>(box.height())};
    // A text drawn at its own size lands on whole window pixels, so that it is copied unblurred.
    if (box.width() * m_scale >= cached->width - 0.5) {
        drawn = onPixels(box, m_scale, cached->width, cached->height);
    }
    // Set before each copy because one texture serves every colour the text is drawn in. The
    // modulation multiplies, so white letters take the colour and a black outline stays black.
    SDL_SetTextureColorMod(cached->texture.get(), colour.r, colour.g, colour.b);
    SDL_RenderCopyF(&m_renderer, cached->texture.get(), nullptr, &drawn);
    return true;
}

void TextCache::setScale(double scale) {
    if (scale <= 0 || scale == m_scale || !m_font) {
        return;
    }
    m_scale = scale;
    m_texts.clear();
    // The font size is a whole number of at least 1: 12 points at scale 1.3 give 15.6, set as 16.
    // Texts made at the old size were dropped above, so the sizes never mix.
    TTF_SetFontSize(m_font.get(), std::max(1, static_cast<int>(std::lround(m_pointSize * scale))));
}

std::string TextCache::rendered(const std::string& text) {
    if (text.size() <= kMaxRenderedBytes) {
        return text;
    }
    if (!m_saidCut) {
        m_saidCut = true;
        m_errors << "bouncewick: a text of " << text.size() << " bytes is drawn cut to its first "
                 << kMaxRenderedBytes << " bytes\n";
    }
    std::size_t cut = kMaxRenderedBytes;
    // Step back over UTF-8 continuation bytes (10xxxxxx) to the start of a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut);
}

SdlSurface TextCache::render(const std::string& text) {
    const SDL_Color white{255, 255, 255, 255};
    SdlSurface fill(TTF_RenderUTF8_Blended_Wrapped(m_font.get(), text.c_str(), white, 0));
    // The outline is given in stage pixels and scaled like the font: 2 at scale 1.5 become 3
    // window pixels.
    const int outline = static_cast<int>(std::lround(m_outline * m_scale));
    if (!fill || outline <= 0) {
        return fill;
    }
    TTF_SetFontOutline(m_font.get(), outline);
    SdlSurface ring(TTF_RenderUTF8_Blended_Wrapped(m_font.get(), text.c_str(), m_outlineColour, 0));
    // The outline is a setting of the shared font, so it must go back to 0 or the next text's fill
    // would be rendered outlined too.
    TTF_SetFontOutline(m_font.get(), 0);
    if (!ring) {
        return fill;
    }
    // The outlined surface has the outline's width extra on each side, so the fill is moved in by
    // that much to sit over its own letters. Blending leaves the ring visible where the fill is
    // transparent.
    SDL_Rect inside{outline, outline, fill->w, fill->h};
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill.get(), nullptr, ring.get(), &inside);
    return ring;
}

void TextCache::endFrame() {
    // The comparison must come before the count goes up; the other way round, every text would
    // look unused and be dropped.
    std::erase_if(m_texts, [this](const auto& entry) { return entry.second.lastUsed != m_frame; });
    ++m_frame;
}

}  // namespace bw::drawing

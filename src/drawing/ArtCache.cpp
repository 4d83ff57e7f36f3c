#include "drawing/ArtCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include <SDL_image.h>

#include "drawing/SvgRoot.h"

namespace bw::drawing {

using platform::native::SdlSurface;
using platform::native::SdlTexture;

namespace {

/// The format the renderer writes: the window's, or for a renderer drawing into a surface of its
/// own (which SDL does not tell), the first format it lists.
Uint32 outputFormat(SDL_Renderer& renderer, const SDL_RendererInfo& info) {
    if (SDL_Window* window = SDL_RenderGetWindow(&renderer)) {
        if (const Uint32 format = SDL_GetWindowPixelFormat(window);
            format != SDL_PIXELFORMAT_UNKNOWN) {
            return format;
        }
    }
    return info.num_texture_formats > 0 ? info.texture_formats[0]
                                        : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

bool takes(const SDL_RendererInfo& info, Uint32 format) {
    const auto* end = info.texture_formats + info.num_texture_formats;
    return std::find(info.texture_formats, end, format) != end;
}

/// The 32-bit format with the output's colour channels and the given alpha mask, when the
/// renderer takes textures in it.
std::optional<Uint32> withAlpha(Uint32 output, Uint32 alphaMask, const SDL_RendererInfo& info) {
    int bits = 0;
    Uint32 red = 0;
    Uint32 green = 0;
    Uint32 blue = 0;
    Uint32 alpha = 0;
    // Four bytes a pixel with eight bits a colour, the alpha byte used or not (RGB888 counts 24).
    if (SDL_BYTESPERPIXEL(output) != 4 ||
        SDL_PixelFormatEnumToMasks(output, &bits, &red, &green, &blue, &alpha) == SDL_FALSE ||
        (red | green | blue) != 0x00FFFFFFU) {
        return std::nullopt;
    }
    const Uint32 format = SDL_MasksToPixelFormatEnum(32, red, green, blue, alphaMask);
    if (format == SDL_PIXELFORMAT_UNKNOWN || !takes(info, format)) {
        return std::nullopt;
    }
    return format;
}

ArtCache::Formats formatsFor(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0) {
        return {};
    }
    const Uint32 output = outputFormat(renderer, info);
    ArtCache::Formats formats;
    formats.blended = withAlpha(output, 0xFF000000U, info).value_or(SDL_PIXELFORMAT_ARGB8888);
    formats.faded = withAlpha(output, 0, info).value_or(SDL_PIXELFORMAT_RGB888);
    formats.copied =
        takes(info, output) && SDL_BYTESPERPIXEL(output) == 4 ? output : formats.blended;
    return formats;
}

/// A part of a 32-bit surface with alpha: its rows [top, bottom), the columns that hold a pixel
/// that is not fully transparent, and whether all of those are fully opaque.
struct Band {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    bool opaque = true;

    [[nodiscard]] bool empty() const { return left >= right; }
    [[nodiscard]] bool joins(const Band& next) const {
        return next.top == bottom && next.left == left && next.right == right &&
               next.opaque == opaque;
    }
};

Uint32* row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

/// The band of rows [top, bottom) of the surface's columns [left, right).
Band measureBand(const SDL_Surface& surface, int left, int right, int top, int bottom) {
    const Uint32 mask = surface.format->Amask;
    Band band{top, bottom, right, left, true};
    for (int y = top; y < bottom; ++y) {
        const Uint32* pixels = row(surface, y);
        for (int x = left; x < right; ++x) {
            if ((pixels[x] & mask) != 0) {
                band.left = std::min(band.left, x);
                band.right = std::max(band.right, x + 1);
            }
        }
    }
    for (int y = top; y < bottom && band.opaque && !band.empty(); ++y) {
        const Uint32* pixels = row(surface, y);
        band.opaque = std::all_of(pixels + band.left, pixels + band.right,
                                  [mask](Uint32 pixel) { return (pixel & mask) == mask; });
    }
    return band;
}

/// Turns the first `width` columns of the 32-bit surface left for right, so that mirrored art is
/// drawn with a plain copy.
void mirror(SDL_Surface& surface, int width) {
    if (SDL_LockSurface(&surface) != 0) {
        return;
    }
    for (int y = 0; y < surface.h; ++y) {
        Uint32* pixels = row(surface, y);
        std::reverse(pixels, pixels + width);
    }
    SDL_UnlockSurface(&surface);
}

/// The band cut where it holds a run of columns opaque in all its rows, at least kOpaqueRun wide:
/// the run, to be copied, and what lies either side of it, narrowed to what it paints, to be
/// blended. The band as it is when it holds no such run.
std::vector<Band> splitOffOpaqueRun(const SDL_Surface& surface, const Band& band) {
    // Narrower runs save less blending than the copies they add cost.
    constexpr int kOpaqueRun = 32;
    if (band.opaque || band.right - band.left < kOpaqueRun) {
        return {band};
    }
    const Uint32 mask = surface.format->Amask;
    const auto opaqueColumn = [&](int x) {
        for (int y = band.top; y < band.bottom; ++y) {
            if ((row(surface, y)[x] & mask) != mask) {
                return false;
            }
        }
        return true;
    };
    int runLeft = 0;
    int runRight = 0;
    for (int x = band.left; x < band.right;) {
        if (!opaqueColumn(x)) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < band.right && opaqueColumn(x)) {
            ++x;
        }
        if (x - start > runRight - runLeft) {
            runLeft = start;
            runRight = x;
        }
    }
    if (runRight - runLeft < kOpaqueRun) {
        return {band};
    }
    std::vector<Band> pieces;
    const auto side = [&](int left, int right) {
        if (const Band part = measureBand(surface, left, right, band.top, band.bottom);
            !part.empty()) {
            pieces.push_back(part);
        }
    };
    side(band.left, runLeft);
    pieces.push_back(Band{band.top, band.bottom, runLeft, runRight, true});
    side(runRight, band.right);
    return pieces;
}

/// The surface's first `width` columns and `height` rows cut into bands of `rows` rows, each
/// narrowed to what it paints and with its widest run of opaque columns split off; bands that
/// paint nothing are left out, and a piece is joined to the one above it when they are alike in
/// columns and opacity.
std::vector<Band> cutIntoBands(const SDL_Surface& surface, int width, int height, int rows) {
    std::vector<Band> bands;
    // The pieces of the band of rows above, by their place in `bands`.
    std::vector<std::size_t> above;
    for (int top = 0; top < height; top += rows) {
        const Band band = measureBand(surface, 0, width, top, std::min(height, top + rows));
        std::vector<std::size_t> here;
        for (const Band& piece :
             band.empty() ? std::vector<Band>{} : splitOffOpaqueRun(surface, band)) {
            const auto joined = std::find_if(above.begin(), above.end(), [&](std::size_t index) {
                return bands[index].joins(piece);
            });
            if (joined != above.end()) {
                bands[*joined].bottom = piece.bottom;
                here.push_back(*joined);
            } else {
                here.push_back(bands.size());
                bands.push_back(piece);
            }
        }
        above = std::move(here);
    }
    return bands;
}

/// The SVG text rasterised at the size (the rasteriser keeps the drawing's proportions, so the
/// surface may be smaller than asked for), as a 32-bit surface with alpha; null when it cannot be.
SdlSurface rasterise(std::string_view svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SdlSurface surface(source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr);
    if (source) {
        SDL_RWclose(source);
    }
    if (surface && (surface->format->BytesPerPixel != 4 || surface->format->Amask == 0)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    return surface;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer& renderer, std::ostream& errors)
    : m_renderer(renderer), m_errors(errors), m_formats(formatsFor(renderer)) {}

void ArtCache::setScale(double scale) {
    if (scale <= 0 || scale == m_scale) {
        return;
    }
    m_scale = scale;
    m_kept.clear();
}

std::size_t ArtCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, kept] : m_kept) {
        for (const Piece& piece : kept.art.pieces) {
            total +=
                static_cast<std::size_t>(piece.area.w) * static_cast<std::size_t>(piece.area.h) * 4;
        }
    }
    return total;
}

const ArtCache::Art* ArtCache::get(const ArtEntry& entry, Form form) {
    if (entry.drawsNothing() || m_failed.contains(&entry)) {
        return nullptr;
    }
    if (const auto found = m_kept.find({&entry, form}); found != m_kept.end()) {
        found->second.lastFrame = m_frame;
        return &found->second.art;
    }
    const auto [width, height] = rasterSize(entry);
    ++m_rasterisations;
    const bool inStrips = form == Form::Pieces &&
                          static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 >=
                              kLargeTextureBytes;
    Art art;
    const auto root = inStrips ? SvgRoot::read(entry.svg) : std::nullopt;
    const bool made = root ? rasteriseInStrips(entry, *root, width, height, art)
                           : rasteriseWhole(entry, width, height, form == Form::Pieces, art);
    if (!made) {
        m_errors << "bouncewick: cannot rasterise " << entry.file.string() << " at " << width << "x"
                 << height << " (" << SDL_GetError() << "); drawing its box instead\n";
        m_failed.insert(&entry);
        return nullptr;
    }
    const auto bytes =
        static_cast<std::size_t>(art.width) * static_cast<std::size_t>(art.height) * 4;
    return &m_kept.emplace(std::pair{&entry, form}, Kept{std::move(art), bytes, m_frame})
                .first->second.art;
}

std::pair<int, int> ArtCache::rasterSize(const ArtEntry& entry) {
    const double width = entry.box.width() * m_scale;
    const double height = entry.box.height() * m_scale;
    const double shrink = std::min(
        {1.0, kArtSide / width, kArtSide / height, std::sqrt(kArtPixels / (width * height))});
    // Shrunk art is rounded down, so that it stays within the limits.
    const auto pixels = [shrink](double side) {
        return std::max(
            1, static_cast<int>(shrink < 1 ? std::floor(side * shrink) : std::round(side)));
    };
    if (shrink < 1 && m_shrunk.insert(&entry).second) {
        m_errors << "bouncewick: " << entry.file.string() << " at " << width << "x" << height
                 << " pixels is past the limit of " << kArtSide << " a side and "
                 << static_cast<long long>(kArtPixels) << " in all; rasterised at " << pixels(width)
                 << "x" << pixels(height) << " and stretched\n";
    }
    return {pixels(width), pixels(height)};
}

bool ArtCache::rasteriseWhole(const ArtEntry& entry, int width, int height, bool cut, Art& art) {
    SdlSurface surface = rasterise(entry.svg, width, height);
    if (!surface) {
        return false;
    }
    // Stretched over the box when drawn, where the drawing's proportions are not the box's.
    art.width = surface->w;
    art.height = surface->h;
    return addPieces(entry, *surface, 0, surface->h, cut, art);
}

bool ArtCache::rasteriseInStrips(const ArtEntry& entry, const SvgRoot& root, int width, int height,
                                 Art& art) {
    // The scale and size the rasteriser gives the whole drawing, to the last bit.
    const float scale = std::min(static_cast<float>(width) / static_cast<float>(root.width()),
                                 static_cast<float>(height) / static_cast<float>(root.height()));
    art.width = static_cast<int>(std::ceil(static_cast<float>(root.width()) * scale));
    art.height = static_cast<int>(std::ceil(static_cast<float>(root.height()) * scale));
    for (int top = 0; top < art.height; top += kStripRows) {
        const int rows = std::min(kStripRows, art.height - top);
        SdlSurface strip = rasterise(
            root.strip(top / static_cast<double>(scale), rows / static_cast<double>(scale)),
            art.width, rows);
        if (!strip || strip->w < art.width || strip->h < rows ||
            !addPieces(entry, *strip, top, rows, true, art)) {
            return false;
        }
    }
    return true;
}

bool ArtCache::addPieces(const ArtEntry& entry, SDL_Surface& surface, int top, int rows, bool cut,
                         Art& art) {
    if (entry.flip) {
        mirror(surface, art.width);
    }
    if (SDL_LockSurface(&surface) != 0) {
        return false;
    }
    std::vector<Band> bands;
    if (cut) {
        bands = cutIntoBands(surface, art.width, rows, kBandRows);
    } else {
        Band whole = measureBand(surface, 0, art.width, 0, rows);
        whole.opaque = whole.opaque && whole.left == 0 && whole.right == art.width;
        whole.left = 0;
        whole.right = art.width;
        bands.push_back(whole);
    }
    bool made = true;
    for (const Band& band : bands) {
        const SDL_Rect from{band.left, band.top, band.right - band.left, band.bottom - band.top};
        // Opaque art that fades is blended through its alpha modulation alone, which the blitter
        // does quickly only for a source without an alpha channel; opaque art that does not fade
        // is copied, quickest in the very format drawn into.
        const Uint32 format = !band.opaque ? m_formats.blended
                              : entry.fade ? m_formats.faded
                                           : m_formats.copied;
        // Converted straight into the texture's pixels, so that the art is never held twice over.
        SdlTexture texture(
            SDL_CreateTexture(&m_renderer, format, SDL_TEXTUREACCESS_STREAMING, from.w, from.h));
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
            made = false;
            break;
        }
        const auto* source = static_cast<const Uint8*>(surface.pixels) +
                             static_cast<std::ptrdiff_t>(from.y) * surface.pitch + from.x * 4;
        const int converted = SDL_ConvertPixels(from.w, from.h, surface.format->format, source,
                                                surface.pitch, format, pixels, pitch);
        SDL_UnlockTexture(texture.get());
        if (converted != 0) {
            made = false;
            break;
        }
        SDL_SetTextureBlendMode(texture.get(),
                                band.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        art.pieces.push_back(
            Piece{std::move(texture), SDL_Rect{from.x, from.y + top, from.w, from.h}, band.opaque});
    }
    SDL_UnlockSurface(&surface);
    return made;
}

bool ArtCache::Art::opaque() const {
    long long covered = 0;
    for (const Piece& piece : pieces) {
        if (!piece.opaque) {
            return false;
        }
        covered += static_cast<long long>(piece.area.w) * piece.area.h;
    }
    return covered == static_cast<long long>(width) * height;
}

void ArtCache::endFrame() {
    ++m_frame;
    std::erase_if(m_kept, [this](const auto& kept) {
        return kept.second.bytes >= kLargeTextureBytes &&
               kept.second.lastFrame + kKeepFrames < m_frame;
    });
}

}  // namespace bw::drawing

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include <SDL.h>

#include "drawing/ArtLibrary.h"
#include "platform/native/sdl/SdlHandles.h"

namespace bw::drawing {

class SvgRoot;

/// The art's textures for one renderer, each rasterised from its SVG at the window's real pixel
/// scale so that nothing is scaled up. A texture is made on its first use and kept until the scale
/// changes; art that cannot be rasterised is reported once and gives no texture, so its object is
/// drawn as a box.
///
/// Textures are made in the pixel format the renderer draws into, so that copying one is a plain
/// copy of rows and blending one takes the blitter's quick path. Art that may be cut is kept as
/// the pieces that hold something: bands of kBandRows rows cut to their painted columns, fully
/// transparent bands left out, so that a sky's scattered clouds neither take the memory of a whole
/// screen nor cost a blend of it. A piece that is fully opaque is copied instead of blended, and
/// a band's widest run of opaque columns (a platform's body) is a piece of its own, copied.
class ArtCache {
public:
    /// A part of the art, in the art's own pixels.
    struct Piece {
        platform::native::SdlTexture texture;
        SDL_Rect area{};
        /// Every pixel of it is fully opaque.
        bool opaque = false;
    };
    /// One art entry rasterised: its size in pixels and the pieces that cover what it paints.
    struct Art {
        int width = 0;
        int height = 0;
        std::vector<Piece> pieces;

        /// Whether its pieces cover all of it and are all opaque.
        [[nodiscard]] bool opaque() const;
    };
    /// Whether the art is to be kept whole (one piece over all of it, for art drawn in slices) or
    /// may be cut into pieces.
    enum class Form { Pieces, Whole };

    ArtCache(SDL_Renderer& renderer, std::ostream& errors);

    /// Sets the window pixels per stage pixel; a new scale drops every texture.
    void setScale(double scale);
    [[nodiscard]] double scale() const { return m_scale; }

    /// The entry's art at its box times the scale; null when it cannot be made.
    [[nodiscard]] const Art* get(const ArtEntry& entry, Form form = Form::Pieces);

    /// Ends a frame: large art (a screen's background, kLargeTextureBytes or more when whole) that
    /// no frame has asked for in the last kKeepFrames frames is let go, so that the screens left
    /// behind do not keep their art; it is rasterised again when it is drawn again. Small art
    /// stays.
    void endFrame();
    static constexpr std::size_t kLargeTextureBytes = std::size_t{512} * 1024;
    static constexpr std::uint64_t kKeepFrames = 150;
    /// The height of the bands large art is cut into, in window pixels, and of the strips it is
    /// rasterised in, so that only a strip of it is ever held outside its textures.
    static constexpr int kBandRows = 32;
    static constexpr int kStripRows = 8 * kBandRows;

    /// The largest side of rasterised art, in window pixels, and the most pixels of it in all
    /// (64 MB of texture). Art whose box times the scale is larger is rasterised at the largest
    /// size of its proportions that fits, said once with one line, and stretched over its box.
    /// The game's largest, the sky's 480 × 800, takes 1296 × 2160 pixels on a 4K screen.
    static constexpr int kArtSide = 8192;
    static constexpr double kArtPixels = 4096.0 * 4096.0;

    /// How many entries' art is kept.
    [[nodiscard]] std::size_t size() const { return m_kept.size(); }
    /// How many bytes of texture the kept art holds.
    [[nodiscard]] std::size_t bytes() const;
    /// How many SVG rasterisations have run, all told.
    [[nodiscard]] std::size_t rasterisations() const { return m_rasterisations; }

    /// The pixel formats textures are made in: art copied over what is below, art blended with
    /// its alpha, and opaque art blended at a see-through alpha (no alpha channel of its own).
    struct Formats {
        Uint32 copied = SDL_PIXELFORMAT_ARGB8888;
        Uint32 blended = SDL_PIXELFORMAT_ARGB8888;
        Uint32 faded = SDL_PIXELFORMAT_RGB888;
    };
    [[nodiscard]] const Formats& formats() const { return m_formats; }

private:
    /// The size to rasterise the entry's art at: its box times the scale, within kArtSide and
    /// kArtPixels.
    [[nodiscard]] std::pair<int, int> rasterSize(const ArtEntry& entry);
    [[nodiscard]] bool rasteriseWhole(const ArtEntry& entry, int width, int height, bool cut,
                                      Art& art);
    [[nodiscard]] bool rasteriseInStrips(const ArtEntry& entry, const SvgRoot& root, int width,
                                         int height, Art& art);
    /// Adds the pieces of the surface's first `rows` rows, which are the art's rows from `top` on:
    /// one piece over all of them, or when `cut`, their bands, each with its widest run of opaque
    /// columns a piece of its own.
    [[nodiscard]] bool addPieces(const ArtEntry& entry, SDL_Surface& surface, int top, int rows,
                                 bool cut, Art& art);

    SDL_Renderer& m_renderer;
    std::ostream& m_errors;
    Formats m_formats;
    double m_scale = 1;
    struct Kept {
        Art art;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };
    std::map<std::pair<const ArtEntry*, Form>, Kept> m_kept;
    std::uint64_t m_frame = 0;
    std::set<const ArtEntry*> m_failed;
    /// The entries said to be rasterised smaller than their box.
    std::set<const ArtEntry*> m_shrunk;
    std::size_t m_rasterisations = 0;
};

}  // namespace bw::drawing

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "platform/native/sdl/SdlHandles.h"
#include "runtime/Rect.h"

namespace bw::drawing {

/// Texts rasterised once with the font and kept as textures of one renderer while they are drawn,
/// at the window's real pixel scale. Without a usable font it says so once and gives no textures,
/// so callers draw boxes alone.
class TextCache {
public:
    /// One rasterised text, white on transparent so that a colour modulation tints it (with an
    /// outline, white inside the outline's colour). Its size is in window pixels.
    struct Text {
        platform::native::SdlTexture texture;
        int width = 0;
        int height = 0;
        /// The part of the texture its letters paint (the line's box holds room above and below
        /// them), in the texture's pixels.
        SDL_Rect ink{};
        std::uint64_t lastUsed = 0;
    };

    /// Opens the font at `pointSize`; a font that cannot be opened is reported on `errors`. An
    /// `outline` above 0 rings every letter with that many stage pixels of `outlineColour`.
    TextCache(SDL_Renderer& renderer, const std::filesystem::path& fontFile, int pointSize,
              std::ostream& errors, int outline = 0, SDL_Color outlineColour = {0, 0, 0, 255});
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    /// Whether the font opened.
    [[nodiscard]] bool hasFont() const { return m_font != nullptr; }

    /// The longest text rasterised, in bytes: far more than any box shows, and short enough for
    /// the font renderer, which copies the text onto the stack.
    static constexpr std::size_t kMaxRenderedBytes = 1024;

    /// The texture of `text` (lines split at '\n'), rasterised on its first use; null without a
    /// font, for the empty text, or when the text cannot be rasterised. A text longer than
    /// kMaxRenderedBytes is drawn cut to that length (between characters); the first such text
    /// is reported once on the error stream.
    [[nodiscard]] const Text* get(const std::string& text);

    /// Where a text fitted into a room is drawn, in stage coordinates: its whole texture, and its
    /// letters within it.
    struct Placement {
        runtime::Rect texture;
        runtime::Rect letters;
    };

    /// Fits `text`, rasterised at `scale` window pixels per stage pixel, into `room`: at its size
    /// or smaller so that its letters fit, centred across by its letters and down by its line (so
    /// that texts with and without descenders share a baseline), then moved as little as keeps
    /// its letters inside.
    [[nodiscard]] static Placement fit(const Text& text, double scale, const runtime::Rect& room);

    /// Draws `text` fitted into `room` (stage coordinates) in `colour`; false when nothing is
    /// drawn (no font, an empty text, no room).
    bool drawFitted(const std::string& text, const runtime::Rect& room, SDL_Color colour);

    /// Sets the window pixels per stage pixel; a new scale drops every text.
    void setScale(double scale);
    [[nodiscard]] double scale() const { return m_scale; }

    /// Ends a frame: the texts not asked for since the previous end are dropped.
    void endFrame();

    /// How many texts are kept.
    [[nodiscard]] std::size_t size() const { return m_texts.size(); }

private:
    /// The text's surface at the current size, outlined when asked for.
    platform::native::SdlSurface render(const std::string& text);
    /// The part of `text` that is rasterised.
    std::string rendered(const std::string& text);

    SDL_Renderer& m_renderer;
    std::ostream& m_errors;
    bool m_saidCut = false;
    bool m_ttfStarted = false;
    platform::native::TtfFont m_font;
    int m_pointSize;
    int m_outline;
    SDL_Color m_outlineColour;
    double m_scale = 1;
    std::map<std::string, Text, std::less<>> m_texts;
    std::uint64_t m_frame = 0;
};

}  // namespace bw::drawing

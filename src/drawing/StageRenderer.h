#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <SDL.h>

#include "drawing/ArtCache.h"
#include "drawing/ArtLibrary.h"
#include "drawing/TextCache.h"
#include "runtime/Rect.h"

namespace bw::runtime {
class DisplayObject;
class Stage;
}  // namespace bw::runtime

namespace bw::drawing {

/// Draws the display tree in display order, parents before children, every object shown on stage.
/// An object the art library draws gets its art for its current frame, rasterised at the window's
/// real pixel scale; texts are written in the art's font, outlined. Everything else, and
/// everything while the boxes are switched on, is drawn as boxes: clips outlined, buttons filled
/// with their caption centred, text fields outlined with their text inside.
class StageRenderer {
public:
    /// The colours, one per kind of object.
    static constexpr SDL_Color kBarColour{0, 0, 0, 255};
    static constexpr SDL_Color kStageColour{24, 26, 34, 255};
    static constexpr SDL_Color kClipColour{80, 160, 255, 255};
    static constexpr SDL_Color kButtonColour{235, 160, 50, 255};
    static constexpr SDL_Color kCaptionColour{25, 25, 25, 255};
    static constexpr SDL_Color kTextFieldColour{110, 210, 120, 255};
    static constexpr SDL_Color kTextColour{235, 235, 235, 255};
    /// How thick outlines are, in stage pixels.
    static constexpr float kOutline = 2;
    /// The keyboard's focus frame: colour and how far outside the button it stands.
    static constexpr SDL_Color kFocusColour{255, 236, 90, 255};
    static constexpr double kFocusMargin = 4;
    /// The panel of lines drawn over the stage: see-through, in the top-left corner, clear of the
    /// pause button on the right.
    static constexpr SDL_Color kPanelColour{0, 0, 0, 170};
    static constexpr SDL_Color kPanelTextColour{255, 230, 120, 255};
    static constexpr double kPanelLeft = 8;
    static constexpr double kPanelTop = 8;
    static constexpr double kPanelWidth = 240;
    static constexpr double kPanelLineHeight = 30;
    static constexpr double kPanelPadding = 4;
    /// The art's texts: white, ringed with a dark outline so that they read on sky and panels.
    static constexpr SDL_Color kArtTextColour{255, 255, 255, 255};
    static constexpr SDL_Color kArtOutlineColour{52, 34, 92, 255};
    static constexpr int kArtPointSize = 30;
    static constexpr int kArtOutline = 2;
    /// Stage pixels a caption's letters keep clear of the edges of the room the art leaves it
    /// (its box less the art's inset), left and right, and top and bottom: a button's rim, a
    /// plaque's border. A text over no art of its own keeps the smaller margin to its box.
    static constexpr double kCaptionMarginX = 10;
    static constexpr double kCaptionMarginY = 5;
    static constexpr double kBareTextMarginX = 2;
    static constexpr double kBareTextMarginY = 1;

    /// Draws on `renderer`, which must be set to stage coordinates; texts use the font file, and a
    /// font that cannot be opened is reported once on `errors`.
    StageRenderer(SDL_Renderer& renderer, const std::filesystem::path& fontFile,
                  std::ostream& errors);
    /// The same, drawing with `art` (ArtLibrary::load of assets/art) where it has some. The art's
    /// texts use its font, or `fontFile` when it names none.
    StageRenderer(SDL_Renderer& renderer, const std::filesystem::path& fontFile, ArtLibrary art,
                  std::ostream& errors);

    /// Draws boxes for everything, art or not (the debug view), or art where there is some.
    void setBoxes(bool boxes) { m_boxes = boxes; }
    [[nodiscard]] bool boxes() const { return m_boxes; }

    /// The art's textures, for looking at what was rasterised.
    [[nodiscard]] const ArtCache& artCache() const { return m_artCache; }

    /// The font the art's texts are written with: the art's, else the one given.
    [[nodiscard]] const std::filesystem::path& artFont() const { return m_artFont; }

    /// The window pixels per stage pixel that the renderer's logical size gives.
    [[nodiscard]] static double pixelScale(SDL_Renderer& renderer);

    /// Where the letters of the object's caption (a button's, or a text field's text) are drawn
    /// in the art's style now, in stage coordinates: fitted inside the room its art leaves it, a
    /// margin clear of the edges, at the art's size or smaller, centred. None for an object that
    /// writes no caption over art, an empty caption, or without art or font.
    [[nodiscard]] std::optional<runtime::Rect> captionLetters(const runtime::DisplayObject& object);

    /// Clears the whole target to the bar colour, the stage to the stage colour, and draws the
    /// stage's objects; when the root's first art is opaque and covers the whole target, it is
    /// drawn over what the last frame left instead.
    void draw(const runtime::Stage& stage);

    /// Draws the keyboard's focus frame around `box` (stage coordinates), over what draw() drew,
    /// a little outside the button so that its own edge stays visible.
    void drawFocus(const runtime::Rect& box);

    /// Draws `lines`, one under the other from the top, in a panel over what draw() drew; to be
    /// called after it, every frame the panel is to be seen. A line too long for the panel is
    /// drawn smaller. Draws nothing for no lines.
    void drawPanel(const std::vector<std::string>& lines);

    /// The stage box of the panel of `lineCount` lines.
    [[nodiscard]] static runtime::Rect panelBox(std::size_t lineCount);

private:
    /// Whether the first art drawn, the root's, is opaque and covers the whole stage.
    [[nodiscard]] bool opaqueBackground(const runtime::Stage& stage);
    /// The last of the object's entries that is opaque and covers the whole stage as it is now,
    /// hiding every entry before it.
    [[nodiscard]] std::optional<std::size_t> coveringEntry(
        const runtime::Stage& stage, const runtime::DisplayObject& object,
        const std::vector<const ArtEntry*>& entries);
    /// The alpha the entry is drawn at now: 255, or for art that fades, by its clip's height.
    [[nodiscard]] static Uint8 alphaOf(const runtime::Stage& stage, const ArtEntry& entry);
    /// Whether the stage at `scale` covers the whole target, leaving no bars beside it.
    [[nodiscard]] bool fillsOutput(double scale) const;
    void drawObject(const runtime::Stage& stage, runtime::DisplayObject& object);
    void drawBox(runtime::DisplayObject& object);
    /// Draws the object's art; false when some of it has no texture, so that the box stands in.
    bool drawArt(const runtime::Stage& stage, runtime::DisplayObject& object,
                 const std::vector<const ArtEntry*>& entries);
    /// Draws the texture stretched over `box` keeping the corners of `slice` stage pixels whole.
    void drawSliced(SDL_Texture& texture, const ArtEntry& entry, const runtime::Rect& box);
    /// Draws the art's pieces over `box` (stage coordinates) at `alpha`.
    void drawPieces(const ArtCache::Art& art, const runtime::Rect& box, Uint8 alpha);
    /// Where a caption goes: the room it is fitted into, already less its margin.
    struct CaptionRoom {
        std::string text;
        runtime::Rect room;
    };
    /// The caption the object writes in the art's style over `entries`, its art, and its room.
    [[nodiscard]] static std::optional<CaptionRoom> captionRoom(
        const runtime::DisplayObject& object, const std::vector<const ArtEntry*>& entries);
    /// Draws the caption fitted inside its room, in the art's style.
    void drawCaption(const CaptionRoom& caption);
    void fill(const runtime::Rect& box, SDL_Color colour);
    void outline(const runtime::Rect& box, SDL_Color colour);
    /// Draws `text` fitted inside `box`, centred or from the left edge.
    void drawText(const std::string& text, const runtime::Rect& box, SDL_Color colour,
                  bool centred);

    SDL_Renderer& m_renderer;
    TextCache m_texts;
    ArtLibrary m_art;
    ArtCache m_artCache;
    std::filesystem::path m_artFont;
    /// Only with art.
    std::unique_ptr<TextCache> m_artTexts;
    bool m_boxes = false;
};

}  // namespace bw::drawing

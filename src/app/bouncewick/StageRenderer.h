#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/bouncewick/TextCache.h"
#include "runtime/Rect.h"

namespace bw::runtime {
class DisplayObject;
class Stage;
}  // namespace bw::runtime

namespace bw::app {

/// Draws the display tree as boxes, for as long as the game has no art: every object shown on
/// stage that has a box is drawn in display order, parents before children. Clips are outlined,
/// buttons filled with their caption centred, text fields outlined with their text inside.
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
    /// The panel of lines drawn over the stage: see-through, in the top-left corner, clear of the
    /// pause button on the right.
    static constexpr SDL_Color kPanelColour{0, 0, 0, 170};
    static constexpr SDL_Color kPanelTextColour{255, 230, 120, 255};
    static constexpr double kPanelLeft = 8;
    static constexpr double kPanelTop = 8;
    static constexpr double kPanelWidth = 240;
    static constexpr double kPanelLineHeight = 30;
    static constexpr double kPanelPadding = 4;

    /// Draws on `renderer`, which must be set to stage coordinates; texts use the font file, and a
    /// font that cannot be opened is reported once on `errors`.
    StageRenderer(SDL_Renderer& renderer, const std::filesystem::path& fontFile,
                  std::ostream& errors);

    /// Clears the whole target to the bar colour, the stage to the stage colour, and draws the
    /// stage's objects.
    void draw(const runtime::Stage& stage);

    /// Draws `lines`, one under the other from the top, in a panel over what draw() drew; to be
    /// called after it, every frame the panel is to be seen. A line too long for the panel is
    /// drawn smaller. Draws nothing for no lines.
    void drawPanel(const std::vector<std::string>& lines);

    /// The stage box of the panel of `lineCount` lines.
    [[nodiscard]] static runtime::Rect panelBox(std::size_t lineCount);

private:
    void drawObject(runtime::DisplayObject& object);
    void fill(const runtime::Rect& box, SDL_Color colour);
    void outline(const runtime::Rect& box, SDL_Color colour);
    /// Draws `text` fitted inside `box`, centred or from the left edge.
    void drawText(const std::string& text, const runtime::Rect& box, SDL_Color colour,
                  bool centred);

    SDL_Renderer& m_renderer;
    TextCache m_texts;
};

}  // namespace bw::app

#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <SDL.h>

#include "drawing/ArtCache.h"
#include "drawing/ArtLibrary.h"
#include "drawing/TextCache.h"
#include "runtime/Rect.h"

namespace bw::runtime {
class Stage;
}

namespace bw::drawing {

/// The head-up display of a level being played: a small plate in the top-left corner, clear of
/// the pause button and the controls, with the level's name ("1-7"), the star bubbles and the
/// coins collected in this attempt, and under it a slim bar of the height climbed towards the
/// level's final platform. The window draws it over the stage; it only reads the stage, through
/// references as the game reads it, every time it is drawn.
class HeadUpDisplay {
public:
    /// What it shows.
    struct Reading {
        std::string level;
        std::string stars;
        std::string coins;
        /// The share of the way from the ground to the final platform that the character has
        /// climbed, 0 to 1.
        double climbed = 0;
    };

    /// The objects it reads beyond the counters' (CounterOverlay): the level's floor, its ground
    /// and its final platform, and the character, by path from the level clip.
    static constexpr std::string_view kGround = "floor1.Land0";
    static constexpr std::string_view kFinalLand = "floor1.finalLand";
    static constexpr std::string_view kCharacter = "player1";
    /// The level clip's frames of an attempt in play: its start up to play. Its exit, completion,
    /// failure and retry come after.
    static constexpr int kLastPlayFrame = 3;

    /// Where it is drawn, in stage coordinates: the plate and, under it, the bar.
    static constexpr runtime::Rect kPlate{8, 8, 204, 42};
    static constexpr runtime::Rect kBar{8, 46, 204, 56};
    /// Its texts: white, ringed as the art's texts are.
    static constexpr int kPointSize = 20;

    /// Draws on `renderer`, which must be set to stage coordinates, with the art's font; a font
    /// that cannot be opened is reported once on `errors` and the texts are left out.
    HeadUpDisplay(SDL_Renderer& renderer, const std::filesystem::path& fontFile,
                  std::ostream& errors);

    /// What the stage shows now; none unless the root stands on a level's frame (its label
    /// "Level_N" or "LevelW_N") with an attempt in play there. A counter the stage lacks reads
    /// as CounterOverlay::kMissing; without the ground, the final platform or the character the
    /// bar reads 0.
    [[nodiscard]] static std::optional<Reading> read(const runtime::Stage& stage);

    /// The level's name for a root label: "Level_7" is "1-7", "Level2_3" is "2-3"; empty for a
    /// label of no level.
    [[nodiscard]] static std::string levelName(std::string_view label);

    /// Draws the display over what was drawn when read() gives something, else nothing.
    void draw(const runtime::Stage& stage);

private:
    void drawArt(const ArtEntry& entry, const runtime::Rect& box, double share = 1);

    SDL_Renderer& m_renderer;
    ArtCache m_art;
    TextCache m_texts;
    ArtEntry m_plate;
    ArtEntry m_star;
    ArtEntry m_coin;
    ArtEntry m_track;
    ArtEntry m_fill;
};

}  // namespace bw::drawing

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

namespace bw::runtime {
class Stage;
}

namespace bw::drawing {

/// The counters overlay for testing levels: the game keeps its counters in hidden text fields,
/// and this shows them. It is off at start; F3 turns it on and off. It only reads the stage, by
/// path every time it is asked, and is drawn over the stage by the renderer, not as part of it.
class CounterOverlay {
public:
    /// The counters it shows, by path from the root.
    static constexpr std::string_view kCoinsField = "Score.Score";
    static constexpr std::string_view kTotalField = "PlayerInfoHolder.inGameScore";
    static constexpr std::string_view kStarsField = "PlayerInfoHolder.starsPoints";
    static constexpr std::string_view kHeightField = "ScoreDistance.Score";
    /// The level clip, whose symbol names the level being played.
    static constexpr std::string_view kLevelClip = "playGame";
    /// What stands for an object the stage does not have.
    static constexpr std::string_view kMissing = "-";

    /// Takes one SDL event and returns whether it was the overlay's key (F3, down or up), which
    /// the game should not see. F3 going down turns the overlay on or off; its repeats do not.
    bool handle(const SDL_Event& event);

    /// Whether the overlay is to be drawn.
    [[nodiscard]] bool shown() const { return m_shown; }

    /// The lines to draw, read from the stage now: "coins  ", "total  ", "stars  ", "height " and
    /// "level  " followed by the coins of the attempt, the game's total, the stars, the height and
    /// the level clip's symbol; kMissing for each object the stage lacks (or that is not a text
    /// field, or not a clip for the level).
    [[nodiscard]] std::vector<std::string> lines(const runtime::Stage& stage) const;

    /// The text of the text field at `path` from the root now; kMissing when the stage has no
    /// text field there.
    [[nodiscard]] static std::string fieldText(const runtime::Stage& stage, std::string_view path);

private:
    bool m_shown = false;
};

}  // namespace bw::drawing

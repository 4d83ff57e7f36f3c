#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Rect.h"

namespace bw::runtime {
class DisplayObject;
}

namespace bw::drawing {

/// Art that moves with a clip elsewhere on stage (the clouds with the climb).
struct ArtScroll {
    /// The clip's dotted path from the root.
    std::string clip;
    /// Stage pixels the art moves per pixel the clip moves.
    double rate = 0;
};

/// Art that fades in with a clip's y elsewhere on stage (the high sky with the climb).
struct ArtFade {
    /// The clip's dotted path from the root.
    std::string clip;
    /// The clip's y at which the art is invisible, and the one at which it is fully opaque.
    double from = 0;
    double to = 0;
};

/// One drawing of the manifest: which symbol (and frames, and instance) it draws and where.
struct ArtEntry {
    /// The symbol drawn; empty for a button placed without a symbol, matched by instance alone.
    std::string symbol;
    /// Only instances of this name, or of names that begin so when it ends in `*`; empty for
    /// every instance.
    std::string instance;
    /// Only objects placed in a clip of this symbol, whose frames `firstFrame` and `lastFrame`
    /// then count; empty for objects placed anywhere, counting their own frames.
    std::string parent;
    int firstFrame = 1;
    int lastFrame = INT_MAX;
    /// The SVG file; empty for an object that is drawn as nothing (a box the player never sees).
    std::filesystem::path file;
    /// The SVG's text, read on load.
    std::string svg;
    /// Where the art goes, in the symbol's own coordinates (for a plain button, the art's own
    /// size, which is stretched over the button's box).
    runtime::Rect box;
    /// For stretched buttons: the corner size in stage pixels kept unstretched.
    double slice = 0;
    /// Mirrored left to right inside its box.
    bool flip = false;
    /// Whether a button's caption (or a text field's text) is written over the art.
    bool caption = true;
    /// Stage pixels kept clear of the caption inside the object's box: left, top, right, bottom
    /// (room for an icon drawn beside it).
    std::array<double, 4> inset{};
    /// Repeats downward every box height and moves with the clip.
    std::optional<ArtScroll> scroll;
    std::optional<ArtFade> fade;

    [[nodiscard]] bool drawsNothing() const { return file.empty(); }
};

/// The game's art: assets/art/manifest.json and the SVG files it names, read and checked once.
///
///     { "font": "/usr/share/fonts/…/Comfortaa-Bold.ttf",
///       "art": [
///         { "symbol": "Land", "frames": [1, 10], "file": "Land.svg", "box": [-4, -6, 128, 40] },
///         { "symbol": "Land", "instance": "finalLand", "file": "FinalLand.svg", "box": [...] },
///         { "symbol": "LandHitArea", "none": true },
///         { "instance": "SelectBtn1", "file": "ButtonGreen.svg", "box": [0, 0, 120, 64],
///           "slice": 28 },
///         { "parent": "SoundBtnMovie", "instance": "select1Btn", "file": "SoundOn.svg",
///           "box": [0, 0, 300, 56], "inset": [64, 0, 0, 0] },
///         { "parent": "_1MainMenu", "instance": "selectBtn_*", "frames": [12, 17], ... },
///         { "instance": "menuTitle", "file": "Logo.svg", "box": [...], "caption": false },
///         { "symbol": "Root", "frames": [6, 30], "file": "Clouds.svg", "box": [0, 0, 480, 800],
///           "scroll": { "clip": "playGame", "rate": 0.25 },
///           "fade": { "clip": "playGame", "from": 460, "to": 2400 } } ] }
///
/// A bad entry (unknown key, missing or malformed field, a number past the limits below, a file
/// that cannot be read, is not a regular file, is larger than kSvgBytes or past kAllSvgBytes, or
/// is no SVG whose root element gives it a size, `SvgRoot::sized`) is reported with one line on the
/// error stream and left out, so that its object is drawn as a box; a bad manifest (also one that
/// is not a regular file or is larger than kManifestBytes) leaves the library empty. A font that is
/// missing or not a regular file is reported and left out, so that the window's own font is used.
class ArtLibrary {
public:
    /// The largest manifest read, in bytes (the game's: under 20 KB).
    static constexpr std::uintmax_t kManifestBytes = std::uintmax_t{1} << 20;
    /// The largest SVG file read, in bytes (the game's largest: 14 KB). Rasterising takes time
    /// with the drawing's size: one this large, of many shapes, takes about half a second at the
    /// stage's size, which the window stands still for.
    static constexpr std::uintmax_t kSvgBytes = std::uintmax_t{128} << 10;
    /// The most bytes of SVG read for all the entries together (the game's: about 500 KB), so
    /// that a manifest naming a large file many times is cut short.
    static constexpr std::uintmax_t kAllSvgBytes = std::uintmax_t{16} << 20;
    /// The largest width or height of an entry's box, in stage pixels (the game's largest: the
    /// sky's 480 × 800).
    static constexpr double kBoxSide = 4096;
    /// How far from 0 any other number of an entry may lie (the box's position, an inset, a
    /// fade's y, a scroll rate): far past anything on the stage, near enough that all the drawing
    /// does with them stays in range.
    static constexpr double kNumberReach = 100'000;

    /// An empty library: everything is drawn as boxes.
    ArtLibrary() = default;

    /// Reads `folder`/manifest.json and the files it names.
    static ArtLibrary load(const std::filesystem::path& folder, std::ostream& errors);

    /// The entries that draw `object` on its current frame (its parent's, for entries naming a
    /// parent), in manifest order: those naming its instance when there are any, else those for
    /// every instance. Buttons placed without a symbol and text fields are found by instance
    /// name. Empty when it has no art.
    [[nodiscard]] std::vector<const ArtEntry*> find(const runtime::DisplayObject& object) const;

    /// The font the art's texts are written with; empty when the manifest names none.
    [[nodiscard]] const std::filesystem::path& font() const { return m_font; }

    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }

private:
    std::vector<ArtEntry> m_entries;
    /// Entry indexes by symbol, in manifest order.
    std::map<std::string, std::vector<std::size_t>, std::less<>> m_bySymbol;
    std::filesystem::path m_font;
};

}  // namespace bw::drawing

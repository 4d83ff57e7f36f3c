#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/Layout.h"

namespace bw::runtime {

/// A layout that cannot be used; the message names the file, the symbol and the fault.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The layouts of every clip symbol, one JSON file per symbol, checked when loaded:
///
///     { "symbol": "Falling", "frames": 9,
///       "labels": { "stopFall": 6, "startFall": 9 },
///       "shapes": [ { "frames": [1, 9], "box": [x, y, width, height] } ],
///       "sounds": [ { "frame": 11, "asset": "IntroMusic", "plays": 1, "volume": 1 } ],
///       "children": [
///         { "name": "jumpBox", "symbol": "jumpBox", "frames": [1, 9], "x": 0, "y": 0,
///           "visible": false },
///         { "name": "Levels", "kind": "text", "box": [0, 0, 40, 20], "text": "1" },
///         { "name": "SelectBtn1", "kind": "button", "box": [0, 0, 120, 40], "text": "Next" } ] }
///
/// Everything but "symbol" may be left out: one frame, no labels, shapes, sounds or children; a
/// child's frames default to all of the symbol's frames, its position to 0, 0, visible.
class LayoutLibrary {
public:
    /// The largest layout file read, in bytes (the game's are under 30 KB).
    static constexpr std::uintmax_t kFileBytes = std::uintmax_t{1} << 20;
    /// How deep symbols may be placed inside one another, the outermost counting 1 (the game's go
    /// 6 deep): the stage and its checks walk a clip's ancestors and descendants.
    static constexpr int kNesting = 64;
    /// How many objects a clip of one symbol may stand for on a frame, itself and everything
    /// placed below it on the frames shown at once (the game's root: under 300; the tick
    /// benchmarks build 100,000), so that a tree that doubles at every level is refused before
    /// anything of it is built.
    static constexpr std::uint64_t kObjects = 250'000;

    LayoutLibrary();

    /// Reads every *.json file below `folder` and checks the whole library; throws LayoutError,
    /// also for a *.json that is not a regular file or is larger than kFileBytes.
    void loadFolder(const std::filesystem::path& folder);

    /// Parses one file's text; throws LayoutError naming `source`.
    static SymbolLayout parse(std::string_view json, const std::string& source);

    /// Adds a layout after checking it on its own; throws LayoutError (also for a second layout of
    /// the same symbol).
    void add(SymbolLayout layout);

    /// Checks what single layouts cannot: every placed symbol exists, no symbol contains itself,
    /// none nests deeper than kNesting and none stands for more than kObjects objects on a frame.
    /// Throws LayoutError.
    void check() const;

    /// The layout of the symbol, or null.
    [[nodiscard]] const SymbolLayout* find(std::string_view symbol) const;

    /// Whether the dotted path of instance names (`PlayerInfoHolder.myGameSound.allMusic`) can
    /// lead from a clip of `symbol` to an object on some frames: each name placed somewhere in the
    /// layout reached so far, through any of its placements.
    [[nodiscard]] bool resolves(std::string_view symbol, std::string_view path) const;

    /// The one-frame layout of a button placed without a symbol of its own.
    [[nodiscard]] const SymbolLayout& plainButton() const { return m_plainButton; }

    [[nodiscard]] const std::map<std::string, SymbolLayout, std::less<>>& all() const {
        return m_layouts;
    }

private:
    std::map<std::string, SymbolLayout, std::less<>> m_layouts;
    SymbolLayout m_plainButton;
};

}  // namespace bw::runtime

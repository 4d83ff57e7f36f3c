#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Rect.h"

namespace bw::runtime {

/// What a placed child is.
enum class ChildKind : std::uint8_t {
    Clip,    ///< an instance of a clip symbol
    Text,    ///< a text field with a box and a start text
    Button,  ///< a pressable clip with a box and a caption; may name a symbol for its timeline
};

/// A stretch of frames, first to last, both included, counted from 1.
struct FrameSpan {
    int first = 1;
    int last = 1;

    [[nodiscard]] bool contains(int frame) const { return frame >= first && frame <= last; }
};

/// A box that a symbol draws itself on a stretch of its frames, in its own coordinates.
struct Shape {
    FrameSpan frames;
    Rect box;
};

/// A sound that stands in a symbol's timeline and starts when the clip enters that frame.
struct FrameSound {
    int frame = 1;
    std::string asset;
    int playCount = 1;
    double volume = 1;
};

/// A child placed by the editor on a stretch of a symbol's frames.
struct Placement {
    std::string name;
    ChildKind kind = ChildKind::Clip;
    std::string symbol;  ///< the clip symbol; empty for text fields and plain buttons
    FrameSpan frames;
    double x = 0;
    double y = 0;
    bool visible = true;
    std::optional<Rect> box;  ///< text fields and buttons: their box, in their own coordinates
    std::string text;         ///< text fields: the start text; buttons: the caption
};

/// Everything the editor made of one clip symbol: its frames, labels, shapes, sounds and children.
struct SymbolLayout {
    std::string symbol;
    std::string source;  ///< the file it came from, for messages
    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<Shape> shapes;
    std::vector<FrameSound> sounds;
    std::vector<Placement> children;

    /// The frame that carries the label, if any.
    [[nodiscard]] std::optional<int> frameOf(std::string_view label) const;

    /// The label on the frame, empty when it has none.
    [[nodiscard]] std::string labelOn(int frame) const;

    /// Whether a child of that instance name is placed on any of the frames.
    [[nodiscard]] bool places(std::string_view name) const;

    /// The indices in `children` of the placements of that instance name, in placement order;
    /// null when it places none. Needs indexNames().
    [[nodiscard]] const std::vector<int>* placementsNamed(std::string_view name) const;

    /// Builds the indices the lookups use: the instance names of places() and placementsNamed(),
    /// so that a lookup by name costs the same however many children the symbol places, the
    /// placement sets, and the box of the shapes of each frame. The layout library indexes every
    /// layout it holds; call it again after changing `children` or `shapes`.
    void indexNames();

    /// Whether indexNames() was called.
    [[nodiscard]] bool namesIndexed() const { return m_namesIndexed; }

    /// A number for the set of placements on the frame: two frames with the same number place the
    /// same children (frames with different numbers may still place the same ones); -1 before
    /// indexNames(), which builds it too.
    [[nodiscard]] int placementSetOn(int frame) const {
        if (frame >= m_setFirst && frame <= m_setLast) {
            return m_setOfFirst;
        }
        return placementSetOff(frame);
    }

    /// The union of the boxes of the shapes on the frame, in own coordinates; null when no shape
    /// is on it. Needs indexNames().
    [[nodiscard]] const Rect* shapesBoxOn(int frame) const {
        if (frame >= m_steadyFirst && frame <= m_steadyLast) {
            return m_steadyBox ? &*m_steadyBox : nullptr;
        }
        return shapesBoxOff(frame);
    }

private:
    /// The placements of one instance name.
    struct Named {
        std::string name;
        std::vector<int> placements;
    };
    /// A slot of the open-addressed table of names: the name's hash and its index in m_named
    /// plus one (0 for an empty slot).
    struct NameSlot {
        std::uint64_t hash = 0;
        std::uint32_t named = 0;
    };

    [[nodiscard]] const Named* findNamed(std::string_view name) const;
    /// Puts m_named[named] into the table of names, which has room for it.
    void addNameSlot(std::size_t named);
    /// The union of the shapes on the frame, from the shapes themselves.
    [[nodiscard]] std::optional<Rect> unitedShapesOn(int frame) const;
    /// placementSetOn() for a frame outside the stretch of frame 1.
    [[nodiscard]] int placementSetOff(int frame) const;
    /// shapesBoxOn() for a frame outside the stretch of frame 1.
    [[nodiscard]] const Rect* shapesBoxOff(int frame) const;

    std::vector<Named> m_named;
    /// A power of two long, at most half full, so that a probe for an absent name ends soon.
    std::vector<NameSlot> m_nameSlots;
    bool m_namesIndexed = false;
    /// The frames where some placement starts or ends its stretch (its first, its last + 1),
    /// sorted, each once: the placements on a frame change only there.
    std::vector<int> m_placementEdges;
    /// The stretch of frames between two placement edges that holds frame 1, and its set, found
    /// without a search; empty before indexNames().
    int m_setFirst = 1;
    int m_setLast = 0;
    int m_setOfFirst = -1;
    /// The frames where some shape starts or ends its stretch, sorted, each once, and the union
    /// of the shapes on the frames from each edge to the next: m_shapeBoxes[i] holds for the
    /// frames before m_shapeEdges[i] and from m_shapeEdges[i - 1] on (one more box than edges).
    std::vector<int> m_shapeEdges;
    std::vector<std::optional<Rect>> m_shapeBoxes;
    /// The stretch of frames, between two edges, that holds frame 1 (every frame, when all the
    /// shapes are on all of them) and its box, found without a search; empty before indexNames().
    int m_steadyFirst = 1;
    int m_steadyLast = 0;
    std::optional<Rect> m_steadyBox;
};

}  // namespace bw::runtime

#include "runtime/Layout.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

namespace bw::runtime {

namespace {

/// A hash of an instance name. Names of up to 16 bytes, nearly all of them, are hashed from two
/// loads that cover every byte, instead of a loop over the bytes; longer ones go through the
/// standard hash.
std::uint64_t hashName(std::string_view name) {
    const char* bytes = name.data();
    const std::size_t size = name.size();
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (size > 16) {
        head = std::hash<std::string_view>{}(name);
    } else if (size >= 8) {
        std::memcpy(&head, bytes, 8);
        std::memcpy(&tail, bytes + size - 8, 8);
    } else if (size >= 4) {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, bytes, 4);
        std::memcpy(&last, bytes + size - 4, 4);
        head = first;
        tail = last;
    } else if (size > 0) {
        head = static_cast<unsigned char>(bytes[0]) |
               static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[size / 2])) << 8 |
               static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[size - 1])) << 16;
    }
    // A multiply-xorshift mix of both words and the size (as in splitmix64).
    std::uint64_t hash = head ^ std::rotl(tail, 29) ^ (size * 0x9e3779b97f4a7c15ULL);
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9ULL;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111ebULL;
    return hash ^ (hash >> 31);
}

/// The frames where one of `items` (placements or shapes, each on a range of frames) comes on or
/// goes off, in order and once each: from one edge to the next, the same items are on.
template <typename Items>
std::vector<int> frameEdges(const Items& items) {
    std::vector<int> edges;
    for (const auto& item : items) {
        edges.push_back(item.frames.first);
        if (item.frames.last < std::numeric_limits<int>::max()) {
            edges.push_back(item.frames.last + 1);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

/// The stretch between two edges that holds frame 1: its first and last frames, and its number
/// (the stretch before the first edge is number 0).
struct FirstStretch {
    int first = 0;
    int last = 0;
    std::size_t index = 0;
};

FirstStretch stretchOfFrameOne(const std::vector<int>& edges) {
    const auto index =
        static_cast<std::size_t>(std::upper_bound(edges.begin(), edges.end(), 1) - edges.begin());
    return {index > 0 ? edges[index - 1] : std::numeric_limits<int>::min(),
            index < edges.size() ? edges[index] - 1 : std::numeric_limits<int>::max(), index};
}

}  // namespace

std::optional<int> SymbolLayout::frameOf(std::string_view label) const {
    auto found = labels.find(label);
    if (found == labels.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool SymbolLayout::places(std::string_view name) const {
    if (m_namesIndexed) {
        return findNamed(name) != nullptr;
    }
    return std::any_of(children.begin(), children.end(),
                       [name](const Placement& child) { return child.name == name; });
}

const std::vector<int>* SymbolLayout::placementsNamed(std::string_view name) const {
    const auto* named = findNamed(name);
    return named ? &named->placements : nullptr;
}

const SymbolLayout::Named* SymbolLayout::findNamed(std::string_view name) const {
    if (m_nameSlots.empty()) {
        return nullptr;
    }
    const std::uint64_t hash = hashName(name);
    const std::size_t mask = m_nameSlots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const NameSlot& slot = m_nameSlots[at];
        if (slot.named == 0) {
            return nullptr;
        }
        if (slot.hash == hash) {
            const Named& named = m_named[slot.named - 1];
            if (named.name == name) {
                return &named;
            }
        }
    }
}

void SymbolLayout::indexNames() {
    m_named.clear();
    m_nameSlots.clear();
    m_namesIndexed = false;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const std::string& name = children[index].name;
        if (const auto* named = findNamed(name)) {
            m_named[static_cast<std::size_t>(named - m_named.data())].placements.push_back(
                static_cast<int>(index));
            continue;
        }
        m_named.push_back(Named{name, {static_cast<int>(index)}});
        if (m_named.size() * 2 > m_nameSlots.size()) {
            m_nameSlots.assign(std::bit_ceil(m_named.size() * 4), NameSlot{});
            for (std::size_t each = 0; each < m_named.size(); ++each) {
                addNameSlot(each);
            }
        } else {
            addNameSlot(m_named.size() - 1);
        }
    }
    m_placementEdges = frameEdges(children);
    const FirstStretch firstSet = stretchOfFrameOne(m_placementEdges);
    m_setFirst = firstSet.first;
    m_setLast = firstSet.last;
    m_setOfFirst = static_cast<int>(firstSet.index);

    m_shapeEdges = frameEdges(shapes);
    // Before the first edge no shape is on; from each edge to the next the same shapes are.
    m_shapeBoxes.assign(1, std::nullopt);
    for (const int edge : m_shapeEdges) {
        m_shapeBoxes.push_back(unitedShapesOn(edge));
    }
    const FirstStretch first = stretchOfFrameOne(m_shapeEdges);
    m_steadyFirst = first.first;
    m_steadyLast = first.last;
    m_steadyBox = m_shapeBoxes[first.index];
    m_namesIndexed = true;
}

void SymbolLayout::addNameSlot(std::size_t named) {
    const std::uint64_t hash = hashName(m_named[named].name);
    const std::size_t mask = m_nameSlots.size() - 1;
    std::size_t at = hash & mask;
    while (m_nameSlots[at].named != 0) {
        at = (at + 1) & mask;
    }
    m_nameSlots[at] = NameSlot{hash, static_cast<std::uint32_t>(named + 1)};
}

const Rect* SymbolLayout::shapesBoxOff(int frame) const {
    const auto segment =
        std::upper_bound(m_shapeEdges.begin(), m_shapeEdges.end(), frame) - m_shapeEdges.begin();
    if (static_cast<std::size_t>(segment) >= m_shapeBoxes.size()) {
        return nullptr;
    }
    const auto& box = m_shapeBoxes[static_cast<std::size_t>(segment)];
    return box ? &*box : nullptr;
}

std::optional<Rect> SymbolLayout::unitedShapesOn(int frame) const {
    std::optional<Rect> box;
    for (const auto& shape : shapes) {
        if (shape.frames.contains(frame)) {
            box = box ? box->united(shape.box) : shape.box;
        }
    }
    return box;
}

int SymbolLayout::placementSetOff(int frame) const {
    if (!m_namesIndexed) {
        return -1;
    }
    return static_cast<int>(
        std::upper_bound(m_placementEdges.begin(), m_placementEdges.end(), frame) -
        m_placementEdges.begin());
}

std::string SymbolLayout::labelOn(int frame) const {
    for (const auto& [label, at] : labels) {
        if (at == frame) {
            return label;
        }
    }
    return {};
}

}  // namespace bw::runtime

#include "runtime/Layout.h"

#include <algorithm>
#include <limits>

namespace bw::runtime {

std::optional<int> SymbolLayout::frameOf(std::string_view label) const {
    auto found = labels.find(label);
    if (found == labels.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool SymbolLayout::places(std::string_view name) const {
    if (m_namesIndexed) {
        return m_byName.find(name) != m_byName.end();
    }
    return std::any_of(children.begin(), children.end(),
                       [name](const Placement& child) { return child.name == name; });
}

const std::vector<int>* SymbolLayout::placementsNamed(std::string_view name) const {
    auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : &found->second;
}

void SymbolLayout::indexNames() {
    m_byName.clear();
    for (std::size_t index = 0; index < children.size(); ++index) {
        m_byName[children[index].name].push_back(static_cast<int>(index));
    }
    m_placementEdges.clear();
    for (const auto& child : children) {
        m_placementEdges.push_back(child.frames.first);
        if (child.frames.last < std::numeric_limits<int>::max()) {
            m_placementEdges.push_back(child.frames.last + 1);
        }
    }
    std::sort(m_placementEdges.begin(), m_placementEdges.end());
    m_placementEdges.erase(std::unique(m_placementEdges.begin(), m_placementEdges.end()),
                           m_placementEdges.end());
    m_namesIndexed = true;
}

int SymbolLayout::placementSetOn(int frame) const {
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

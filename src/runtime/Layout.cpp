#include "runtime/Layout.h"

#include <algorithm>

namespace bw::runtime {

std::optional<int> SymbolLayout::frameOf(std::string_view label) const {
    auto found = labels.find(label);
    if (found == labels.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool SymbolLayout::places(std::string_view name) const {
    return std::any_of(children.begin(), children.end(),
                       [name](const Placement& child) { return child.name == name; });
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

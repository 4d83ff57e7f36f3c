#include "runtime/Layout.h"

namespace bw::runtime {

std::optional<int> SymbolLayout::frameOf(std::string_view label) const {
    auto found = labels.find(label);
    if (found == labels.end()) {
        return std::nullopt;
    }
    return found->second;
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

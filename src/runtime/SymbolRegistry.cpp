/*
 * Maps symbol names to factories and builds each clip through the factory found under its layout's
 * symbol.
 */
#include "runtime/SymbolRegistry.h"

#include "runtime/Clip.h"

namespace bw::runtime {

void SymbolRegistry::add(std::string symbol, Factory factory) {
    m_factories[std::move(symbol)] = std::move(factory);
}

bool SymbolRegistry::has(std::string_view symbol) const {
    // The map's transparent std::less<> takes the view directly, without building a std::string.
    return m_factories.contains(symbol);
}

std::unique_ptr<Clip> SymbolRegistry::create(const ClipInit& init) const {
    auto found = m_factories.find(init.layout.symbol);
    if (found == m_factories.end()) {
        return std::make_unique<Clip>(init);
    }
    return found->second(init);
}

}  // namespace bw::runtime

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bw::runtime {

class Clip;
struct ClipInit;

/// The game's classes by symbol name. A symbol with a layout and no class is a plain clip.
class SymbolRegistry {
public:
    using Factory = std::function<std::unique_ptr<Clip>(const ClipInit&)>;

    /// Makes `T` the class of `symbol`. Each clip is made as `T(init, args...)`: the arguments are
    /// copied once here, so that symbols sharing one class can each give it their own values.
    template <typename T, typename... Args>
    void add(std::string symbol, Args... args) {
        add(std::move(symbol),
            [args...](const ClipInit& init) { return std::make_unique<T>(init, args...); });
    }

    /// Makes `factory` the maker of `symbol`'s clips, replacing any earlier one.
    void add(std::string symbol, Factory factory);

    /// Whether a class stands for the symbol.
    [[nodiscard]] bool has(std::string_view symbol) const;

    /// A new clip of the layout's symbol: of its class, or a plain clip.
    [[nodiscard]] std::unique_ptr<Clip> create(const ClipInit& init) const;

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

}  // namespace bw::runtime

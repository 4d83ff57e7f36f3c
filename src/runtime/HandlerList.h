#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Anchor.h"

namespace bw::runtime {

/// Handlers registered for one kind of event, each owned by the display object that registered it
/// and named by that owner. A handler ends with its owner; registering the same owner and name
/// again leaves one registration. Calls see a snapshot, so handlers may register and unregister
/// freely.
template <typename... Args>
class HandlerList {
public:
    using Function = std::function<void(Args...)>;

    /// Registers `function` as the owner's handler `name`; returns false (and keeps the first
    /// registration) when that owner already registered a handler of that name.
    bool add(const AnchorPtr& owner, std::string_view name, Function function) {
        prune();
        for (const auto& entry : m_entries) {
            if (entry->owner == owner && entry->name == name) {
                return false;
            }
        }
        m_entries.push_back(
            std::make_shared<Entry>(Entry{owner, std::string(name), std::move(function), true}));
        return true;
    }

    /// Unregisters the owner's handler `name`; returns whether it was registered.
    bool remove(const AnchorPtr& owner, std::string_view name) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->owner == owner && (*it)->name == name) {
                (*it)->registered = false;
                m_entries.erase(it);
                return true;
            }
        }
        return false;
    }

    /// Whether the owner's handler `name` is registered.
    [[nodiscard]] bool contains(const AnchorPtr& owner, std::string_view name) const {
        return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
            return entry->owner == owner && entry->name == name && entry->owner->object;
        });
    }

    /// Whether any handler with a living owner is registered.
    [[nodiscard]] bool any() const {
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [](const auto& entry) { return entry->owner->object != nullptr; });
    }

    /// Calls every handler registered when the call began, in registration order, skipping those
    /// unregistered or whose owner left the stage meanwhile. `between` runs after each handler.
    template <typename Between>
    void call(Between&& between, Args... args) {
        prune();
        auto snapshot = m_entries;
        for (const auto& entry : snapshot) {
            if (entry->registered && entry->owner->object) {
                entry->function(args...);
                between();
            }
        }
    }

private:
    struct Entry {
        AnchorPtr owner;
        std::string name;
        Function function;
        bool registered;
    };

    void prune() {
        std::erase_if(m_entries, [](const auto& entry) { return entry->owner->object == nullptr; });
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace bw::runtime

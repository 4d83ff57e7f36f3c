#pragma once

#include <algorithm>
#include <cstddef>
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
            if (entry->registered && entry->owner->object && entry->owner == owner &&
                entry->name == name) {
                return false;
            }
        }
        m_entries.push_back(
            std::make_unique<Entry>(Entry{owner, std::string(name), std::move(function), true}));
        return true;
    }

    /// Unregisters the owner's handler `name`; returns whether it was registered.
    bool remove(const AnchorPtr& owner, std::string_view name) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->registered && (*it)->owner == owner && (*it)->name == name) {
                (*it)->registered = false;
                // While a call runs, the entry stays where it is until the call is over.
                if (m_calling == 0) {
                    m_entries.erase(it);
                }
                return true;
            }
        }
        return false;
    }

    /// Whether the owner's handler `name` is registered.
    [[nodiscard]] bool contains(const AnchorPtr& owner, std::string_view name) const {
        return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
            return entry->registered && entry->owner == owner && entry->name == name &&
                   entry->owner->object;
        });
    }

    /// Whether any handler with a living owner is registered.
    [[nodiscard]] bool any() const {
        return std::any_of(m_entries.begin(), m_entries.end(), [](const auto& entry) {
            return entry->registered && entry->owner->object != nullptr;
        });
    }

    /// Calls every handler registered when the call began, in registration order, skipping those
    /// unregistered or whose owner left the stage meanwhile. `between` runs after each handler.
    template <typename Between>
    void call(Between&& between, Args... args) {
        prune();
        // Handlers added during the call go to the end, past `count`; removed ones stay in place
        // until the outermost call is over, so the list is walked without a copy.
        const std::size_t count = m_entries.size();
        const Calling calling(*this);
        for (std::size_t index = 0; index < count; ++index) {
            Entry& entry = *m_entries[index];
            if (entry.registered && entry.owner->object) {
                entry.function(args...);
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

    /// Marks a call under way for as long as it lives.
    class Calling {
    public:
        explicit Calling(HandlerList& list) : m_list(list) { ++m_list.m_calling; }
        Calling(const Calling&) = delete;
        Calling& operator=(const Calling&) = delete;
        ~Calling() {
            if (--m_list.m_calling == 0) {
                std::erase_if(m_list.m_entries,
                              [](const auto& entry) { return !entry->registered; });
            }
        }

    private:
        HandlerList& m_list;
    };

    /// Drops the handlers whose owners are gone, unless a call is walking the list.
    void prune() {
        if (m_calling == 0) {
            std::erase_if(m_entries,
                          [](const auto& entry) { return entry->owner->object == nullptr; });
        }
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_calling = 0;
};

}  // namespace bw::runtime

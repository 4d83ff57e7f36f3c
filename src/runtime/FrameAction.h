#pragma once

#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace bw::runtime {

/// The action of one frame: what a game class gave frame(). An action that captures no more than
/// a pointer (the usual `[this] { ... }`) is kept in place, in 16 bytes with no allocation of its
/// own, so that a large tree's actions sit beside their frame numbers; anything bigger is kept in
/// a std::function of its own. An empty action does nothing.
class FrameAction {
public:
    FrameAction() = default;

    template <typename F>
    requires std::is_invocable_v<F&> &&
        (!std::is_same_v<std::decay_t<F>, FrameAction>)explicit FrameAction(F&& action) {
        using Action = std::decay_t<F>;
        if constexpr (sizeof(Action) <= sizeof(m_storage) &&
                      alignof(Action) <= alignof(decltype(m_storage)) &&
                      std::is_trivially_copyable_v<Action>) {
            ::new (static_cast<void*>(&m_storage)) Action(std::forward<F>(action));
            m_call = [](void* storage) { (*std::launder(static_cast<Action*>(storage)))(); };
        } else {
            m_storage.boxed = new std::function<void()>(std::forward<F>(action));
            m_call = &callBoxed;
        }
    }

    FrameAction(FrameAction&& other) noexcept : m_call(other.m_call), m_storage(other.m_storage) {
        other.m_call = nullptr;
    }

    FrameAction& operator=(FrameAction&& other) noexcept {
        if (this != &other) {
            release();
            m_call = std::exchange(other.m_call, nullptr);
            m_storage = other.m_storage;
        }
        return *this;
    }

    FrameAction(const FrameAction&) = delete;
    FrameAction& operator=(const FrameAction&) = delete;
    ~FrameAction() { release(); }

    /// Runs the action.
    void operator()() {
        if (m_call) {
            m_call(&m_storage);
        }
    }

    /// The code of an action kept in place, taking the place the action is kept in.
    using Call = void (*)(void*);

    /// Whether the action is kept in place and holds nothing but the address `owner` (the usual
    /// `[this]`): then call() run through runFor(owner) is the action, and any other owner's
    /// action made by the same code can share it.
    [[nodiscard]] bool holdsOnly(const void* owner) const {
        return m_call && m_call != &callBoxed && m_storage.pointer == owner;
    }
    [[nodiscard]] Call call() const { return m_call; }
    /// Runs `call`, taken from an action that holdsOnly(owner), for `owner`.
    static void runFor(Call call, void* owner) {
        Storage storage{};
        storage.pointer = owner;
        call(&storage);
    }

private:
    union Storage {
        void* pointer;
        std::function<void()>* boxed;
    };

    static void callBoxed(void* storage) { (*static_cast<Storage*>(storage)->boxed)(); }

    void release() {
        if (m_call == &callBoxed) {
            delete m_storage.boxed;
        }
        m_call = nullptr;
    }

    void (*m_call)(void*) = nullptr;
    Storage m_storage{};
};

/// The action of a frame as clips share it when all their actions holdsOnly() the clip: the frame
/// and the code, run for the clip.
struct SharedFrameAction {
    int frame;
    FrameAction::Call call;
};

}  // namespace bw::runtime

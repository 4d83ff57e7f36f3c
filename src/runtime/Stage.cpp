#include "runtime/Stage.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/SymbolRegistry.h"
#include "runtime/TextField.h"

namespace bw::runtime {

Stage::Stage(platform::Platform platform, const LayoutLibrary& layouts,
             const SymbolRegistry& registry, std::string rootSymbol)
    : m_platform(platform),
      m_layouts(layouts),
      m_registry(registry),
      m_rootSymbol(std::move(rootSymbol)) {
    m_platform.accelerometer.setListener([this](double x) { accelerometerUpdate(x); });
}

Stage::~Stage() {
    m_platform.accelerometer.setListener(nullptr);
    if (m_root) {
        m_root->leaveStage();
    }
    m_root.reset();
    m_discarded.clear();
}

void Stage::tick() {
    ++m_ticks;
    // Delivering makes a queue of its own; most ticks have nothing to deliver.
    if (!m_platform.events.empty()) {
        m_platform.events.deliver();
    }

    m_advancing = true;
    m_advanceEntries.clear();
    if (!m_root) {
        createRoot();
        m_advanceReordered = true;
    } else {
        m_advanceReordered = false;
        advance();
    }
    m_advancing = false;

    runAdvanceEntries();
    callHandlers(m_tickHandlers);
    collect();
}

void Stage::createRoot() {
    const auto* layout = m_layouts.find(m_rootSymbol);
    if (!layout) {
        return;
    }
    auto made = m_registry.create(ClipInit{*this, nullptr, *layout, nullptr, -1});
    m_root = std::move(made);
    m_root->fitActions();
    m_root->enter(*this, 1);
}

void Stage::advance() {
    if (m_orderStale) {
        m_order.clear();
        noteOrder(*m_root);
        m_orderStale = false;
    }
    // The clips that were on stage when the step began, in display order, parents before their
    // children: the walk of the tree, taken once and kept while the tree keeps its shape. A clip
    // that a parent's frame change removed is off stage and passed over; clips created in this
    // step are not in it, and neither advance nor are noted here (see runAdvanceEntries()).
    // Nothing is destroyed before the tick's end, so the pointers stay valid through the walk.
    constexpr std::size_t kAhead = 64;
    const std::size_t count = m_order.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index + kAhead < count) {
            m_order[index + kAhead]->prefetchTickState();
        }
        Clip& clip = *m_order[index];
        if (!clip.onStage()) {
            continue;
        }
        if (clip.m_playing) {
            const int next = clip.m_frame >= clip.totalFrames() ? 1 : clip.m_frame + 1;
            if (next != clip.m_frame) {
                clip.enterInAdvance(next);
            }
        }
        if (clip.m_enteredInAdvance) {
            m_advanceEntries.push_back(Entered{&clip, clip.m_entrySerial});
        }
    }
}

void Stage::noteOrder(Clip& clip) {
    m_order.push_back(&clip);
    for (const auto& child : clip.m_children) {
        if (auto* inner = child->asClip()) {
            noteOrder(*inner);
        }
    }
}

void Stage::treeChanged() {
    m_orderStale = true;
    if (m_advancing) {
        m_advanceReordered = true;
    }
}

void Stage::runAdvanceEntries() {
    if (m_advanceReordered) {
        // Clips were created or removed during the step, or a go-to (from a class's constructor)
        // may have entered a frame behind the walk: take the entries from the tree as it is now,
        // in display order, and the clips' order with them.
        m_advanceEntries.clear();
        m_order.clear();
        if (m_root) {
            noteOrder(*m_root);
        }
        m_orderStale = false;
        for (Clip* clip : m_order) {
            if (clip->m_enteredInAdvance) {
                m_advanceEntries.push_back(Entered{clip, clip->m_entrySerial});
            }
        }
    }
    // Actions may remove clips, but nothing is destroyed before the tick's collect(): a removed
    // clip is only off stage, and runEntry() skips it. A large tree does not fit the caches:
    // the clips some entries ahead are asked for early, then their frame numbers, so that the
    // memory reads overlap instead of waiting one after the other.
    constexpr std::size_t kClipAhead = 64;
    constexpr std::size_t kFramesAhead = 32;
    for (std::size_t index = 0; index < m_advanceEntries.size(); ++index) {
        const std::size_t count = m_advanceEntries.size();
        if (index + kClipAhead < count) {
            m_advanceEntries[index + kClipAhead].clip->prefetchTickState();
        }
        if (index + kFramesAhead < count) {
            m_advanceEntries[index + kFramesAhead].clip->prefetchAction();
        }
        const auto [clip, serial] = m_advanceEntries[index];
        clip->m_enteredInAdvance = false;
        if (clip->onStage()) {
            ++m_depth;
            clip->runEntry(serial);
            --m_depth;
            if (!m_queue.empty()) {
                drain();
            }
        }
    }
    m_advanceEntries.clear();
}

void Stage::noteEntry(Clip& clip, std::uint64_t serial) {
    if (m_advancing) {
        clip.m_enteredInAdvance = true;
    } else {
        m_queue.push_back(Entry{clip.anchor(), serial});
    }
}

void Stage::afterCommand() {
    if (m_depth == 0 && !m_draining && !m_advancing) {
        drain();
        collect();
    }
}

void Stage::drain() {
    if (m_draining) {
        return;
    }
    m_draining = true;
    std::size_t steps = 0;
    while (!m_queue.empty()) {
        if (++steps > kChainLimit) {
            m_platform.log.write("stage: a go-to chain did not end after " +
                                 std::to_string(kChainLimit) + " steps; the rest was dropped");
            m_queue.clear();
            break;
        }
        Entry entry = std::move(m_queue.front());
        m_queue.pop_front();
        if (auto* object = entry.anchor->object) {
            ++m_depth;
            object->asClip()->runEntry(entry.serial);
            --m_depth;
        }
    }
    m_draining = false;
}

void Stage::collect() {
    if (m_depth == 0 && !m_draining) {
        // Destroying a clip may discard more (its children); keep going until none is left.
        while (!m_discarded.empty()) {
            auto batch = std::move(m_discarded);
            m_discarded.clear();
            batch.clear();
        }
    }
}

std::unique_ptr<DisplayObject> Stage::create(Clip& parent, const Placement& placement, int index) {
    if (placement.kind == ChildKind::Text) {
        return std::make_unique<TextField>(*this, &parent, placement, index);
    }
    const SymbolLayout* layout =
        placement.symbol.empty() ? &m_layouts.plainButton() : m_layouts.find(placement.symbol);
    if (!layout) {
        layout = &m_layouts.plainButton();
    }
    auto made = m_registry.create(ClipInit{*this, &parent, *layout, &placement, index});
    made->fitActions();
    return made;
}

bool Stage::SharedActionsOrder::operator()(const std::vector<SharedFrameAction>& a,
                                           const std::vector<SharedFrameAction>& b) const {
    const auto key = [](const SharedFrameAction& action) {
        return std::pair(action.frame, reinterpret_cast<std::uintptr_t>(action.call));
    };
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](const auto& left, const auto& right) { return key(left) < key(right); });
}

const SharedFrameAction* Stage::shareActions(std::vector<SharedFrameAction> actions) {
    return m_sharedActions.insert(std::move(actions)).first->data();
}

void Stage::discard(std::unique_ptr<DisplayObject> object) {
    m_discarded.push_back(std::move(object));
}

template <typename... Args>
void Stage::callHandlers(HandlerList<Args...>& list, Args... args) {
    ++m_depth;
    list.call(
        [this] {
            --m_depth;
            drain();
            ++m_depth;
        },
        args...);
    --m_depth;
    collect();
}

void Stage::noteUnknownName(const SymbolLayout& layout, std::string_view name) {
    std::string unknown = layout.symbol + "." + std::string(name);
    if (std::find(m_unknownNames.begin(), m_unknownNames.end(), unknown) != m_unknownNames.end()) {
        return;
    }
    m_platform.log.write("no child '" + std::string(name) + "' on any frame of " + layout.symbol +
                         ": a misspelt name in the code or the layout?");
    m_unknownNames.push_back(std::move(unknown));
}

void Stage::noteUnknownLabel(const SymbolLayout& layout, std::string_view label) {
    std::string unknown = layout.symbol + "." + std::string(label);
    if (std::find(m_unknownLabels.begin(), m_unknownLabels.end(), unknown) !=
        m_unknownLabels.end()) {
        return;
    }
    m_platform.log.write("no frame label '" + std::string(label) + "' in " + layout.symbol +
                         ": a misspelt label in the code or the layout?");
    m_unknownLabels.push_back(std::move(unknown));
}

Ref Stage::find(std::string_view path) const {
    if (!m_root) {
        return {};
    }
    Ref current(m_root.get());
    if (path == "root") {
        return current;
    }
    if (path.starts_with("root.")) {
        path.remove_prefix(5);
    }
    while (!path.empty()) {
        auto dot = path.find('.');
        current = current.child(path.substr(0, dot));
        if (!current || dot == std::string_view::npos) {
            break;
        }
        path.remove_prefix(dot + 1);
    }
    return current;
}

namespace {

void walk(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    visit(object);
    if (auto* clip = object.asClip()) {
        std::vector<Ref> children;
        children.reserve(clip->children().size());
        for (const auto& child : clip->children()) {
            children.emplace_back(child.get());
        }
        for (const auto& child : children) {
            if (auto* target = child.get()) {
                walk(*target, visit);
            }
        }
    }
}

}  // namespace

void Stage::forEach(const std::function<void(DisplayObject&)>& visit) const {
    if (m_root) {
        walk(*m_root, visit);
    }
}

namespace {

/// The last object in display order below `object` (itself included) that takes input and whose
/// box holds the point, found from the back; nothing under a hidden clip is shown.
DisplayObject* topmostAt(DisplayObject& object, double x, double y) {
    if (!object.visible()) {
        return nullptr;
    }
    if (auto* clip = object.asClip()) {
        const auto& children = clip->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (auto* found = topmostAt(**child, x, y)) {
                return found;
            }
        }
    }
    if (object.interactive() && object.onStage()) {
        auto box = object.bounds();
        if (box && box->contains(x, y)) {
            return &object;
        }
    }
    return nullptr;
}

}  // namespace

DisplayObject* Stage::pressableAt(double x, double y) const {
    return m_root ? topmostAt(*m_root, x, y) : nullptr;
}

void Stage::input(const Ref& target, InputEvent event) {
    auto* object = target.get();
    if (!object || !object->shownOnStage()) {
        return;
    }
    watch({.kind = OutsideInput::Kind::Input, .target = object, .event = event});
    if (auto* handlers = object->registeredInput(event)) {
        callHandlers(*handlers);
    } else {
        collect();
    }
}

void Stage::stageMouseUp() {
    watch({.kind = OutsideInput::Kind::StageMouseUp});
    callHandlers(m_mouseUpHandlers);
}

void Stage::activate() {
    watch({.kind = OutsideInput::Kind::Activate});
    callHandlers(m_activateHandlers);
}

void Stage::deactivate() {
    watch({.kind = OutsideInput::Kind::Deactivate});
    callHandlers(m_deactivateHandlers);
}

bool Stage::keyDown(Key key) {
    watch({.kind = OutsideInput::Kind::KeyDown, .key = key});
    KeyEvent event{key};
    callHandlers<KeyEvent&>(m_keyDownHandlers, event);
    return event.defaultPrevented;
}

void Stage::accelerometerUpdate(double x) {
    watch({.kind = OutsideInput::Kind::Accelerometer, .x = x});
    callHandlers(m_accelerometerHandlers, x);
}

void Stage::watch(const OutsideInput& input) const {
    if (m_inputWatcher) {
        m_inputWatcher(input);
    }
}

}  // namespace bw::runtime

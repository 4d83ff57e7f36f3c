#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "runtime/Anchor.h"
#include "runtime/FrameAction.h"
#include "runtime/HandlerList.h"
#include "runtime/Ref.h"

namespace bw::runtime {

class Clip;
class DisplayObject;
class LayoutLibrary;
class SymbolRegistry;
struct Placement;

/// The keys an application key-down event can carry.
enum class Key { Back, Other };

/// Something that reached the game from outside the stage, as a watcher of the run sees it.
struct OutsideInput {
    enum class Kind { Input, StageMouseUp, Activate, Deactivate, KeyDown, Accelerometer };

    Kind kind = Kind::Input;
    /// For Input: the object it is aimed at, shown on stage, and the event.
    const DisplayObject* target = nullptr;
    InputEvent event = InputEvent::Click;
    /// For KeyDown: the key.
    Key key = Key::Other;
    /// For Accelerometer: the x acceleration.
    double x = 0;
};

/// A key-down event; a handler may prevent the system's default action (leaving the app on Back).
struct KeyEvent {
    Key key = Key::Other;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

/// The display tree and its clock. One tick runs, in this order:
///  1. the platform events that arrived since the last tick, in arrival order;
///  2. advance: every clip that was on stage and playing when this step began moves one frame
///     (after its last, to frame 1), and the children of its new frame are created or removed;
///     the first tick creates the root instead. Nothing runs yet;
///  3. the action of every frame entered in step 2 (a new clip's frame 1 among them), in display
///     order, parents before children;
///  4. the per-tick handlers, in registration order.
/// A go-to's destination action is queued and runs right after the action or handler that issued
/// it; the queue is drained before the next one runs, so chains complete within the tick. A go-to
/// from outside any action (a test, the scenario runner) completes its chain before it returns.
class Stage {
public:
    /// Builds the stage over the platform; the layouts and classes must outlive it. Nothing exists
    /// until the first tick creates the root, an instance of `rootSymbol`.
    Stage(platform::Platform platform, const LayoutLibrary& layouts, const SymbolRegistry& registry,
          std::string rootSymbol);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Runs one tick.
    void tick();
    /// How many ticks have run.
    [[nodiscard]] std::uint64_t ticks() const { return m_ticks; }

    /// The root, null before the first tick.
    [[nodiscard]] Clip* root() const { return m_root.get(); }
    /// The object at a dotted path of instance names from the root ("root" is the root itself,
    /// "PlayerInfoHolder.Levels" a field of its child); empty when any step is absent.
    [[nodiscard]] Ref find(std::string_view path) const;
    /// Calls `visit` for every object on stage, in display order (parents before children).
    void forEach(const std::function<void(DisplayObject&)>& visit) const;
    /// The topmost object shown on stage that takes input and whose box holds the stage point.
    [[nodiscard]] DisplayObject* pressableAt(double x, double y) const;

    /// Input on a button; ignored when it is absent or not shown on stage.
    void input(const Ref& target, InputEvent event);
    /// A mouse release anywhere on the stage.
    void stageMouseUp();
    /// Application events.
    void activate();
    void deactivate();
    /// A key down; returns whether a handler prevented its default action.
    bool keyDown(Key key);
    /// An accelerometer update with the x acceleration.
    void accelerometerUpdate(double x);

    /// Calls `watcher` with every input, stage mouse up, application event, key down and
    /// accelerometer update before the game's handlers get it (input only when its target is shown
    /// on stage); an empty function watches nothing.
    void setInputWatcher(std::function<void(const OutsideInput&)> watcher) {
        m_inputWatcher = std::move(watcher);
    }

    /// Handlers, each owned by the object that registered it and ending with it.
    [[nodiscard]] HandlerList<>& tickHandlers() { return m_tickHandlers; }
    [[nodiscard]] HandlerList<>& mouseUpHandlers() { return m_mouseUpHandlers; }
    [[nodiscard]] HandlerList<>& activateHandlers() { return m_activateHandlers; }
    [[nodiscard]] HandlerList<>& deactivateHandlers() { return m_deactivateHandlers; }
    [[nodiscard]] HandlerList<KeyEvent&>& keyDownHandlers() { return m_keyDownHandlers; }
    [[nodiscard]] HandlerList<double>& accelerometerHandlers() { return m_accelerometerHandlers; }

    /// The touch input mode: false, touches arrive as mouse events only; true, as touch points.
    void setTouchPointMode(bool on) { m_touchPointMode = on; }
    [[nodiscard]] bool touchPointMode() const { return m_touchPointMode; }

    [[nodiscard]] platform::Platform& platform() { return m_platform; }
    [[nodiscard]] const LayoutLibrary& layouts() const { return m_layouts; }

    /// The names that were looked up in a clip whose layout places no child of that name on any
    /// frame, as "SYMBOL.NAME", each once, in the order found: a misspelt name in the code or in
    /// a layout. The first lookup of each also writes one line to the debug log.
    [[nodiscard]] const std::vector<std::string>& unknownNames() const { return m_unknownNames; }
    /// The frame labels a clip was sent to that its layout does not have, as "SYMBOL.LABEL", each
    /// once, in the order sent: the go-to does nothing, and the first also writes one line to the
    /// debug log.
    [[nodiscard]] const std::vector<std::string>& unknownLabels() const { return m_unknownLabels; }

    /// Go-to steps one drain may run before the chain is taken for endless and dropped.
    static constexpr std::size_t kChainLimit = 100000;

private:
    void watch(const OutsideInput& input) const;
    friend class Clip;

    struct Entry {
        AnchorPtr anchor;
        std::uint64_t serial;
    };
    /// A frame entered in the advance step, with the serial of the entry.
    struct Entered {
        Clip* clip;
        std::uint64_t serial;
    };

    /// Notes that the clip entered a frame, so that its action runs in turn.
    void noteEntry(Clip& clip, std::uint64_t serial);
    /// Notes a lookup of a name that `layout` places nowhere.
    void noteUnknownName(const SymbolLayout& layout, std::string_view name);
    /// Notes a go-to to a label that `layout` does not have.
    void noteUnknownLabel(const SymbolLayout& layout, std::string_view label);
    /// The stage's one copy of a list of shared frame actions equal to `actions`; it lives as long
    /// as the stage.
    const SharedFrameAction* shareActions(std::vector<SharedFrameAction> actions);
    /// After a go-to: completes its chain at once when no action is running.
    void afterCommand();
    std::unique_ptr<DisplayObject> create(Clip& parent, const Placement& placement, int index);
    /// Takes a removed object; it is destroyed once no action can still be running in it.
    void discard(std::unique_ptr<DisplayObject> object);

    void createRoot();
    /// Step 2 of the tick, over the clips in display order.
    void advance();
    /// Appends the clip and the clips below it to the display order.
    void noteOrder(Clip& clip);
    /// A clip gained or lost a child: the display order is to be taken again, and an advance
    /// step under way takes its entries from the tree.
    void treeChanged();
    void runAdvanceEntries();
    void drain();
    void collect();
    template <typename... Args>
    void callHandlers(HandlerList<Args...>& list, Args... args);

    platform::Platform m_platform;
    const LayoutLibrary& m_layouts;
    const SymbolRegistry& m_registry;
    std::string m_rootSymbol;
    std::unique_ptr<Clip> m_root;
    std::uint64_t m_ticks = 0;
    bool m_advancing = false;
    /// Whether a go-to during the advance step may have moved clips behind the walk.
    bool m_advanceReordered = false;
    /// The frames entered in the advance step, in display order.
    std::vector<Entered> m_advanceEntries;
    /// Every clip on stage in display order, as the tree stood when it was last taken; stale
    /// once a clip gained or lost a child.
    std::vector<Clip*> m_order;
    bool m_orderStale = true;
    bool m_draining = false;
    int m_depth = 0;
    bool m_touchPointMode = false;
    std::deque<Entry> m_queue;
    std::vector<std::string> m_unknownNames;
    std::vector<std::string> m_unknownLabels;
    struct SharedActionsOrder {
        bool operator()(const std::vector<SharedFrameAction>& a,
                        const std::vector<SharedFrameAction>& b) const;
    };
    /// Every list of shared frame actions the clips use, each once.
    std::set<std::vector<SharedFrameAction>, SharedActionsOrder> m_sharedActions;
    std::vector<std::unique_ptr<DisplayObject>> m_discarded;
    HandlerList<> m_tickHandlers;
    HandlerList<> m_mouseUpHandlers;
    std::function<void(const OutsideInput&)> m_inputWatcher;
    HandlerList<> m_activateHandlers;
    HandlerList<> m_deactivateHandlers;
    HandlerList<KeyEvent&> m_keyDownHandlers;
    HandlerList<double> m_accelerometerHandlers;
};

}  // namespace bw::runtime

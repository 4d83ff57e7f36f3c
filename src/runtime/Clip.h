#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/FrameAction.h"
#include "runtime/Layout.h"
#include "runtime/Ref.h"

namespace bw::platform {
struct Platform;
}

namespace bw::runtime {

/// What a clip is made from; the stage fills it in when it creates the clip.
struct ClipInit {
    Stage& stage;
    Clip* parent;
    const SymbolLayout& layout;
    const Placement* placement;  ///< null for the root
    int placementIndex;
};

/// A timeline clip: numbered frames from 1, labels, an action on some frames, and children that
/// the layout places on stretches of frames. Game classes derive from it, one per symbol, and give
/// their frame actions in their constructor with frame().
///
/// A clip is playing or stopped. A playing clip advances one frame per tick and after its last
/// frame goes on at frame 1. Entering a frame, by advancing or by a go-to, creates the children
/// placed on it that do not exist yet (each at its frame 1, playing), removes those placed
/// elsewhere, and runs the frame's action once. A go-to moves the playhead at once; the
/// destination's action runs right after the action or handler that issued it.
class Clip : public DisplayObject {
public:
    explicit Clip(const ClipInit& init);
    ~Clip() override;

    [[nodiscard]] int currentFrame() const { return m_frame; }
    [[nodiscard]] int totalFrames() const { return m_layout.frameCount; }
    /// The label on the current frame, empty when it has none.
    [[nodiscard]] std::string currentLabel() const { return m_layout.labelOn(m_frame); }
    [[nodiscard]] bool playing() const { return m_playing; }
    [[nodiscard]] const SymbolLayout& layout() const { return m_layout; }

    /// Plays on from the next tick.
    void play() { m_playing = true; }
    /// Holds the current frame.
    void stop() { m_playing = false; }
    /// Moves to the frame (clamped to the clip's frames) and plays or stops there. A go-to to the
    /// frame shown only sets playing or stopped.
    void gotoAndPlay(int frame) { goTo(frame, true); }
    void gotoAndStop(int frame) { goTo(frame, false); }
    /// As above, to the frame of the label; a label the clip lacks does nothing.
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(std::string_view label);
    /// Steps to the next / previous frame and stops; at the last / first frame it only stops.
    void nextFrame() { goTo(m_frame + 1 > totalFrames() ? m_frame : m_frame + 1, false); }
    void prevFrame() { goTo(m_frame > 1 ? m_frame - 1 : 1, false); }

    /// The child of that instance name that exists now, or null.
    [[nodiscard]] DisplayObject* findChild(std::string_view name) const;
    /// The children that exist now, in display order (back to front).
    [[nodiscard]] const std::vector<std::unique_ptr<DisplayObject>>& children() const {
        return m_children;
    }

    Clip* asClip() override { return this; }

protected:
    /// Gives the action of a frame; called from the constructor of a game class, never from an
    /// action.
    template <typename F>
    void frame(int number, F&& action) {
        setFrameAction(number, FrameAction(std::forward<F>(action)));
    }

    /// References for the frame actions: this clip, its parent, the root, a child by name, and
    /// an object by dotted instance path from the root ("PlayerInfoHolder.Levels").
    [[nodiscard]] Ref self() const { return Ref(this); }
    [[nodiscard]] Ref parentRef() const { return Ref(parent()); }
    [[nodiscard]] Ref root() const;
    [[nodiscard]] Ref child(std::string_view name) const { return Ref(findChild(name)); }
    [[nodiscard]] Ref at(std::string_view path) const;
    /// The machine under the stage: sound, records, network and the rest.
    [[nodiscard]] platform::Platform& platform() const;
    /// The volume, 0 to 1, at which a sound placed on the current frame starts: the layout's own,
    /// unless the game class reads it from elsewhere.
    [[nodiscard]] virtual double frameSoundVolume(const FrameSound& sound) const {
        return sound.volume;
    }

private:
    friend class Stage;

    /// A frame that has an action, and the action.
    struct FrameEntry {
        int frame;
        FrameAction action;
    };

    void setFrameAction(int number, FrameAction action);
    void goTo(int frame, bool play);
    /// Moves the playhead to `frame` and brings the children up to date; the entry is noted for
    /// the stage, which runs the frame's action. The stage is passed in so that the advance step
    /// reads nothing of the clip beyond its tick state.
    void enter(Stage& stage, int frame);
    /// enter() from the advance step, which notes the entry on the clip itself: the usual frame,
    /// which places the children of the last one, costs no call.
    void enterInAdvance(int frame) {
        m_frame = frame;
        ++m_entrySerial;
        m_enteredInAdvance = true;
        const int placementSet = m_layout.placementSetOn(frame);
        if (placementSet < 0 || placementSet != m_syncedPlacementSet) {
            syncChildren();
        }
    }
    void syncChildren();
    /// The child made by the placement of that index, if it exists now.
    [[nodiscard]] DisplayObject* childPlacedAt(int placementIndex) const;
    /// Runs the sounds and the action of the current frame, if the entry `serial` is still the
    /// latest one.
    void runEntry(std::uint64_t serial) {
        if (serial != m_entrySerial || !onStage()) {
            return;
        }
        if (!m_layout.sounds.empty()) {
            runSounds();
        }
        if (m_actionsShared) {
            if (const auto* shared = actionOn(m_actionList.shared, m_actionCount, m_frame)) {
                FrameAction::runFor(shared->call, this);
            }
        } else if (auto* own = actionOn(m_actionList.own, m_actionCount, m_frame)) {
            own->action();
        }
    }
    /// Starts the sounds placed on the current frame.
    void runSounds();
    /// The entry of `frame` in a list of `count` entries in frame order; when every frame from 1
    /// has one, frame N's is at N - 1.
    template <typename Entry>
    static Entry* actionOn(Entry* list, std::uint32_t count, int frame) {
        const auto slot = static_cast<std::uint32_t>(frame - 1);
        if (slot < count && list[slot].frame == frame) {
            return list + slot;
        }
        Entry* end = list + count;
        Entry* at = std::lower_bound(
            list, end, frame, [](const Entry& entry, int number) { return entry.frame < number; });
        return at != end && at->frame == frame ? at : nullptr;
    }
    /// Once the constructor has given the actions: shares them with the other clips made by the
    /// same code when each holds nothing but this clip, else gives back the room the list grew
    /// into.
    void fitActions();
    /// Hints to the processor that the tick will soon read this clip's state; changes nothing.
    void prefetchTickState() const { __builtin_prefetch(&m_playing); }
    /// Hints that runEntry() will soon read the action of the current frame; changes nothing.
    void prefetchAction() const {
        if (m_actionCount == 0) {
            return;  // asking for address 0 costs a walk of the page tables
        }
        const auto slot = static_cast<std::uint32_t>(m_frame - 1);
        const std::uint32_t at = slot < m_actionCount ? slot : 0;
        if (m_actionsShared) {
            __builtin_prefetch(m_actionList.shared + at);
        } else {
            __builtin_prefetch(m_actionList.own + at);
        }
    }
    void leaveStage() override;

    // The rest of the object's second line: everything the advance step and the run of an entry
    // read, in an order that leaves no gap (the display object's members end on a bool).
    bool m_playing = true;
    /// Set when the clip entered a frame during the advance step; cleared when its entry is run.
    bool m_enteredInAdvance = false;
    /// Whether the actions are the stage's shared list for this code (m_actions is then empty).
    bool m_actionsShared = false;
    int m_frame = 1;
    /// The layout's placement set of the frame the children were last brought up to date for;
    /// -1 for none.
    int m_syncedPlacementSet = -1;
    std::uint32_t m_actionCount = 0;
    const SymbolLayout& m_layout;
    std::uint64_t m_entrySerial = 0;
    /// The actions with their frames for the run of an entry: the start of m_actions, or of the
    /// stage's shared list; m_actionCount long.
    union {
        FrameEntry* own;
        const SharedFrameAction* shared;
    } m_actionList{nullptr};

    std::vector<std::unique_ptr<DisplayObject>> m_children;
    /// The frames that have an action, in frame order, with their actions. When every frame
    /// from 1 has one, the action of frame N is at N - 1 and is found without a search.
    std::vector<FrameEntry> m_actions;
};

}  // namespace bw::runtime

#include "runtime/Clip.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "runtime/Stage.h"

namespace bw::runtime {

Clip::Clip(const ClipInit& init)
    : DisplayObject(init.stage, init.parent, init.placement, init.placementIndex,
                    init.layout.symbol, init.placement ? init.placement->kind : ChildKind::Clip),
      m_layout(init.layout) {}

Clip::~Clip() = default;

void Clip::gotoAndPlay(std::string_view label) {
    if (auto frame = m_layout.frameOf(label)) {
        goTo(*frame, true);
    } else {
        stage().noteUnknownLabel(m_layout, label);
    }
}

void Clip::gotoAndStop(std::string_view label) {
    if (auto frame = m_layout.frameOf(label)) {
        goTo(*frame, false);
    } else {
        stage().noteUnknownLabel(m_layout, label);
    }
}

DisplayObject* Clip::findChild(std::string_view name) const {
    if (!m_layout.namesIndexed()) {
        for (const auto& child : m_children) {
            if (child->name() == name) {
                return child.get();
            }
        }
    } else if (const auto* placements = m_layout.placementsNamed(name)) {
        // Placement order is display order: the first that exists is the first child of that
        // name.
        for (const int index : *placements) {
            if (auto* child = childPlacedAt(index)) {
                return child;
            }
        }
        return nullptr;
    }
    if (!m_layout.places(name)) {
        stage().noteUnknownName(m_layout, name);
    }
    return nullptr;
}

DisplayObject* Clip::childPlacedAt(int placementIndex) const {
    // Children are kept in placement order and each placement makes at most one.
    auto found = std::lower_bound(
        m_children.begin(), m_children.end(), placementIndex,
        [](const auto& child, int index) { return child->m_placementIndex < index; });
    return found != m_children.end() && (*found)->m_placementIndex == placementIndex ? found->get()
                                                                                     : nullptr;
}

void Clip::setFrameAction(int number, FrameAction action) {
    auto at =
        std::lower_bound(m_actions.begin(), m_actions.end(), number,
                         [](const FrameEntry& entry, int frame) { return entry.frame < frame; });
    if (at != m_actions.end() && at->frame == number) {
        at->action = std::move(action);
    } else {
        m_actions.insert(at, FrameEntry{number, std::move(action)});
    }
    m_actionList.own = m_actions.data();
    m_actionCount = static_cast<std::uint32_t>(m_actions.size());
}

Ref Clip::root() const {
    const DisplayObject* top = this;
    while (top->parent()) {
        top = top->parent();
    }
    return Ref(top);
}

Ref Clip::at(std::string_view path) const {
    return stage().find(path);
}

platform::Platform& Clip::platform() const {
    return stage().platform();
}

void Clip::goTo(int frame, bool play) {
    if (!onStage()) {
        return;
    }
    m_playing = play;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == m_frame) {
        return;
    }
    if (stage().m_advancing) {
        stage().m_advanceReordered = true;
    }
    enter(stage(), frame);
    stage().afterCommand();
}

void Clip::enter(Stage& stage, int frame) {
    m_frame = frame;
    ++m_entrySerial;
    stage.noteEntry(*this, m_entrySerial);
    syncChildren();
}

void Clip::syncChildren() {
    // The children stand for the placements of the frame they were last brought up to date for:
    // a frame that places the same ones changes nothing.
    const int placementSet = m_layout.placementSetOn(m_frame);
    if (placementSet >= 0 && placementSet == m_syncedPlacementSet) {
        return;
    }
    // A class's constructor may move this clip to another frame in the middle of this; that
    // inner call must not take the children for up to date.
    m_syncedPlacementSet = -1;
    const auto& placements = m_layout.children;
    std::size_t kept = 0;
    for (auto& child : m_children) {
        const auto& placement = placements[static_cast<std::size_t>(child->m_placementIndex)];
        if (placement.frames.contains(m_frame)) {
            m_children[kept++] = std::move(child);
        } else {
            child->leaveStage();
            stage().discard(std::move(child));
        }
    }
    if (kept != m_children.size()) {
        m_children.resize(kept);
        stage().treeChanged();
    }

    // Children are kept in placement order, which is their display order. One pass over the
    // placements with a cursor into the children finds where each missing one goes.
    std::size_t at = 0;
    for (std::size_t index = 0; index < placements.size(); ++index) {
        if (!placements[index].frames.contains(m_frame)) {
            continue;
        }
        const auto before = [&](std::size_t position) {
            return static_cast<std::size_t>(m_children[position]->m_placementIndex) < index;
        };
        // A class's constructor may change the children under the cursor; then search afresh.
        if (at > m_children.size() || (at > 0 && !before(at - 1))) {
            at = 0;
        }
        while (at < m_children.size() && before(at)) {
            ++at;
        }
        if (at < m_children.size() &&
            static_cast<std::size_t>(m_children[at]->m_placementIndex) == index) {
            ++at;
            continue;
        }
        auto created = stage().create(*this, placements[index], static_cast<int>(index));
        auto* raw = created.get();
        m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(at), std::move(created));
        stage().treeChanged();
        ++at;
        if (auto* clip = raw->asClip()) {
            clip->enter(stage(), 1);
        }
    }
    m_syncedPlacementSet = m_layout.placementSetOn(m_frame);
}

void Clip::runSounds() {
    for (const auto& sound : m_layout.sounds) {
        if (sound.frame == m_frame) {
            // Started at its volume, so that not one buffer plays louder; the channel plays on
            // when dropped.
            stage()
                .platform()
                .sound.createSound(sound.asset)
                ->play(sound.playCount, frameSoundVolume(sound));
        }
    }
}

void Clip::fitActions() {
    const bool shareable = !m_actions.empty() &&
                           std::all_of(m_actions.begin(), m_actions.end(), [this](const auto& e) {
                               return e.action.holdsOnly(static_cast<const void*>(this));
                           });
    if (shareable) {
        std::vector<SharedFrameAction> shared;
        shared.reserve(m_actions.size());
        for (const auto& entry : m_actions) {
            shared.push_back(SharedFrameAction{entry.frame, entry.action.call()});
        }
        m_actionList.shared = stage().shareActions(std::move(shared));
        m_actionsShared = true;
        m_actions.clear();
        m_actions.shrink_to_fit();
    } else {
        m_actions.shrink_to_fit();
        m_actionList.own = m_actions.data();
    }
}

void Clip::leaveStage() {
    DisplayObject::leaveStage();
    for (auto& child : m_children) {
        child->leaveStage();
    }
}

}  // namespace bw::runtime

#include "runtime/Clip.h"

#include <algorithm>

#include "runtime/Stage.h"

namespace bw::runtime {

Clip::Clip(const ClipInit& init)
    : DisplayObject(init.stage, init.parent, init.placement, init.placementIndex,
                    init.placement ? init.placement->name : std::string("root"), init.layout.symbol,
                    init.placement ? init.placement->kind : ChildKind::Clip),
      m_layout(init.layout) {}

Clip::~Clip() = default;

void Clip::gotoAndPlay(std::string_view label) {
    if (auto frame = m_layout.frameOf(label)) {
        goTo(*frame, true);
    }
}

void Clip::gotoAndStop(std::string_view label) {
    if (auto frame = m_layout.frameOf(label)) {
        goTo(*frame, false);
    }
}

DisplayObject* Clip::findChild(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->name() == name) {
            return child.get();
        }
    }
    if (!m_layout.places(name)) {
        stage().noteUnknownName(m_layout, name);
    }
    return nullptr;
}

void Clip::frame(int number, std::function<void()> action) {
    m_actions[number] = std::move(action);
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

void Clip::addOwnBounds(std::optional<Rect>& box) const {
    DisplayObject::addOwnBounds(box);
    const double dx = stageX();
    const double dy = stageY();
    for (const auto& shape : m_layout.shapes) {
        if (shape.frames.contains(m_frame)) {
            Rect placed = shape.box.moved(dx, dy);
            box = box ? box->united(placed) : placed;
        }
    }
}

void Clip::addChildBounds(std::optional<Rect>& box) const {
    for (const auto& child : m_children) {
        child->addOwnBounds(box);
        child->addChildBounds(box);
    }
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
    enter(frame);
    stage().afterCommand();
}

void Clip::enter(int frame) {
    m_frame = frame;
    ++m_entrySerial;
    stage().noteEntry(*this, m_entrySerial);
    syncChildren();
}

void Clip::syncChildren() {
    const auto& placements = m_layout.children;
    std::vector<std::unique_ptr<DisplayObject>> kept;
    kept.reserve(m_children.size());
    for (auto& child : m_children) {
        const auto& placement = placements[static_cast<std::size_t>(child->m_placementIndex)];
        if (placement.frames.contains(m_frame)) {
            kept.push_back(std::move(child));
        } else {
            child->leaveStage();
            stage().discard(std::move(child));
        }
    }
    m_children = std::move(kept);

    // Children are kept in placement order, which is their display order.
    for (std::size_t index = 0; index < placements.size(); ++index) {
        if (!placements[index].frames.contains(m_frame)) {
            continue;
        }
        auto position = std::find_if(m_children.begin(), m_children.end(), [&](const auto& child) {
            return static_cast<std::size_t>(child->m_placementIndex) >= index;
        });
        if (position != m_children.end() &&
            static_cast<std::size_t>((*position)->m_placementIndex) == index) {
            continue;
        }
        auto created = stage().create(*this, placements[index], static_cast<int>(index));
        auto* raw = created.get();
        m_children.insert(position, std::move(created));
        if (auto* clip = raw->asClip()) {
            clip->m_bornInAdvance = stage().advancing() ? stage().tickSerial() : 0;
            clip->enter(1);
        }
    }
}

void Clip::runEntry(std::uint64_t serial) {
    if (serial != m_entrySerial || !onStage()) {
        return;
    }
    for (const auto& sound : m_layout.sounds) {
        if (sound.frame == m_frame) {
            auto made = stage().platform().sound.createSound(sound.asset);
            if (auto channel = made->play(sound.playCount)) {
                channel->setVolume(frameSoundVolume(sound));
            }
        }
    }
    auto action = m_actions.find(m_frame);
    if (action != m_actions.end()) {
        action->second();
    }
}

void Clip::leaveStage() {
    DisplayObject::leaveStage();
    for (auto& child : m_children) {
        child->leaveStage();
    }
}

}  // namespace bw::runtime

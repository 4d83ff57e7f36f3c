/*
 * Implements what clips and text fields share: presence on the stage, position, visibility,
 * overlap boxes and input handlers. Positions are stored relative to the parent and summed on
 * demand, so moving a clip carries its descendants along without touching them. The boxes behind
 * hitTest() are built from the same sums.
 */
#include "runtime/DisplayObject.h"

#include <vector>

#include "runtime/Clip.h"

namespace bw::runtime {

DisplayObject::DisplayObject(Stage& stage, Clip* parent, const Placement* placement,
                             int placementIndex, const std::string& symbol, ChildKind kind)
    : m_stage(stage),
      m_parent(parent),
      m_anchor(std::make_shared<Anchor>(Anchor{this})),
      m_placement(placement),
      m_symbol(&symbol),
      m_placementIndex(placementIndex),
      m_kind(kind) {
    if (placement) {
        m_x = placement->x;
        m_y = placement->y;
        m_visible = placement->visible;
    }
}

// References share the anchor and may outlive the object, so it must not go on pointing here.
DisplayObject::~DisplayObject() {
    m_anchor->object = nullptr;
}

// Marks this object alone; Clip's override goes on to the children. The destructor clears the
// anchor again, which covers an object destroyed without passing through here.
void DisplayObject::leaveStage() {
    m_anchor->object = nullptr;
    m_onStage = false;
}

const std::string& DisplayObject::name() const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string root = "root";
    return m_placement ? m_placement->name : root;
}

std::string DisplayObject::caption() const {
    return m_placement && m_kind == ChildKind::Button ? m_placement->text : std::string();
}

const std::optional<Rect>& DisplayObject::placedBox() const {
    static const std::optional<Rect> none;
    return m_placement ? m_placement->box : none;
}

bool DisplayObject::shownOnStage() const {
    for (const DisplayObject* object = this; object; object = object->m_parent) {
        if (!object->m_visible) {
            return false;
        }
    }
    return onStage();
}

double DisplayObject::stageX() const {
    return stagePosition().first;
}

double DisplayObject::stageY() const {
    return stagePosition().second;
}

std::pair<double, double> DisplayObject::stagePosition() const {
    // Summed from the root down, as bounds() sums it on its way down the tree, so that an object
    // has one stage position however it is asked for.
    if (!m_parent) {
        return {m_x, m_y};
    }
    // The parent's sum comes first: doubles added in another order can round differently.
    const auto [x, y] = m_parent->stagePosition();
    return {x + m_x, y + m_y};
}

struct DisplayObject::BoxSum {
    Rect box;
    bool any = false;

    void add(const Rect& more) {
        // The first box is taken as it is, so the default `box` never enters the union.
        box = any ? box.united(more) : more;
        any = true;
    }

    [[nodiscard]] std::optional<Rect> result() const {
        return any ? std::optional<Rect>(box) : std::nullopt;
    }
};

std::optional<Rect> DisplayObject::bounds() const {
    BoxSum sum;
    const auto [x, y] = stagePosition();
    addOwnBox(sum, x, y);
    if (const Clip* clip = clipOrNull()) {
        addChildBoxes(*clip, sum, x, y);
    }
    return sum.result();
}

std::optional<Rect> DisplayObject::ownBounds() const {
    BoxSum sum;
    const auto [x, y] = stagePosition();
    addOwnBox(sum, x, y);
    return sum.result();
}

// The cast is valid only while every kind but Text is built as a Clip; a new kind that is not one
// must be excluded here.
const Clip* DisplayObject::clipOrNull() const {
    return m_kind == ChildKind::Text ? nullptr : static_cast<const Clip*>(this);
}

void DisplayObject::addOwnBox(BoxSum& sum, double x, double y) const {
    if (const auto& placed = placedBox()) {
        sum.add(placed->moved(x, y));
    }
    if (const Clip* clip = clipOrNull()) {
        if (const Rect* shapes = clip->layout().shapesBoxOn(clip->currentFrame())) {
            sum.add(shapes->moved(x, y));
        }
    }
}

// Offsets add up on the way down: under a clip at x 100, a child at 20 and its own child at 5 give
// 125 for the innermost box.
void DisplayObject::addChildBoxes(const Clip& clip, BoxSum& sum, double x, double y) {
    for (const auto& child : clip.children()) {
        const double childX = x + child->m_x;
        const double childY = y + child->m_y;
        child->addOwnBox(sum, childX, childY);
        if (const Clip* inner = child->clipOrNull(); inner && !inner->children().empty()) {
            addChildBoxes(*inner, sum, childX, childY);
        }
    }
}

bool DisplayObject::hitTest(const DisplayObject& other) const {
    auto mine = bounds();
    auto theirs = other.bounds();
    // An object without a box overlaps nothing, not even itself.
    return mine && theirs && mine->intersects(*theirs);
}

std::string DisplayObject::path() const {
    if (!m_parent) {
        return name();
    }
    // Paths start below the root: "PlayerInfoHolder.Levels".
    std::vector<const DisplayObject*> chain;
    // Collects from the object upwards and leaves out the root, which has no parent; the names are
    // then joined in reverse.
    for (const DisplayObject* object = this; object->m_parent; object = object->m_parent) {
        chain.push_back(object);
    }
    std::string joined;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!joined.empty()) {
            joined += '.';
        }
        joined += (*it)->name();
    }
    return joined;
}

HandlerList<>& DisplayObject::inputHandlers(InputEvent event) {
    if (!m_input) {
        // All five lists are made together and indexed by the enum's value, so the array size must
        // grow with InputEvent.
        m_input = std::make_unique<std::array<HandlerList<>, 5>>();
    }
    return (*m_input)[static_cast<std::size_t>(event)];
}

bool DisplayObject::interactive() const {
    if (m_kind == ChildKind::Button) {
        return true;
    }
    if (!m_input) {
        return false;
    }
    // The array's existence proves nothing, since the lists in it can be empty.
    for (const auto& list : *m_input) {
        if (list.any()) {
            return true;
        }
    }
    return false;
}

}  // namespace bw::runtime

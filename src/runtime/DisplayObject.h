#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/Anchor.h"
#include "runtime/HandlerList.h"
#include "runtime/Layout.h"
#include "runtime/Rect.h"

namespace bw::platform {
class WebView;
}

namespace bw::runtime {

class Clip;
class Stage;
class TextField;

/// The input events a display object can be pressed with.
enum class InputEvent { Click, TouchBegin, TouchEnd, MouseDown, MouseUp };

/// Something on the stage: a clip or a text field, with a position relative to its parent, a
/// visible flag and a name among its siblings.
///
/// Objects start on a cache line: what the tick reads of a clip is kept together on its second
/// line (see the members), so that a tick over a tree too large for the caches reads one line of
/// each clip besides its action.
class alignas(64) DisplayObject {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// The instance name; "root" for the root.
    [[nodiscard]] const std::string& name() const;
    /// The symbol it is an instance of; empty for text fields and plain buttons.
    [[nodiscard]] const std::string& symbol() const { return *m_symbol; }
    /// What the editor placed: clip, text field or button.
    [[nodiscard]] ChildKind kind() const { return m_kind; }
    /// The clip it stands in; null for the root.
    [[nodiscard]] Clip* parent() const { return m_parent; }
    /// The stage it belongs to.
    [[nodiscard]] Stage& stage() const { return m_stage; }

    [[nodiscard]] double x() const { return m_x; }
    [[nodiscard]] double y() const { return m_y; }
    void setX(double x) { m_x = x; }
    void setY(double y) { m_y = y; }
    [[nodiscard]] bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    /// Whether it and every clip above it are visible, so that it is drawn and takes input.
    [[nodiscard]] bool shownOnStage() const;

    /// The position of its origin on the stage.
    [[nodiscard]] double stageX() const;
    [[nodiscard]] double stageY() const;

    /// The stage-space box the overlap test uses: the union of its own shapes on the current frame
    /// and the boxes of all its descendants, visible or not; nothing when none has a shape.
    [[nodiscard]] std::optional<Rect> bounds() const;

    /// The stage-space box of its own shapes on the current frame alone, without its descendants'
    /// (what is drawn for the object itself); nothing when it has no shape of its own.
    [[nodiscard]] std::optional<Rect> ownBounds() const;

    /// Whether the two objects' boxes share some area, whatever their visible flags.
    [[nodiscard]] bool hitTest(const DisplayObject& other) const;

    /// The instance names below the root joined with dots ("playGame.player1"); "root" for the
    /// root.
    [[nodiscard]] std::string path() const;

    /// The anchor that references to this object hold.
    [[nodiscard]] const AnchorPtr& anchor() const { return m_anchor; }

    /// Whether it is still on stage (false once removed, before it is destroyed).
    [[nodiscard]] bool onStage() const { return m_onStage; }

    /// The handlers of one input event registered on this object.
    [[nodiscard]] HandlerList<>& inputHandlers(InputEvent event);

    /// Whether a handler of the event is registered on it now; asking makes no handler list.
    [[nodiscard]] bool handles(InputEvent event) const {
        const auto* handlers = registeredInput(event);
        return handlers && handlers->any();
    }

    /// Whether it takes input at all: a placed button, or anything with an input handler.
    [[nodiscard]] bool interactive() const;

    /// The text field, when it is one.
    virtual TextField* asText() { return nullptr; }
    /// The clip, when it is one.
    virtual Clip* asClip() { return nullptr; }
    /// The web view the object shows, when it has one (advert banners).
    [[nodiscard]] virtual platform::WebView* webView() const { return nullptr; }
    /// The caption of a button, or the text of a text field; empty otherwise.
    [[nodiscard]] virtual std::string caption() const;

protected:
    /// `placement` (null for the root) and `symbol` belong to the layouts, which outlive the
    /// stage: the object keeps them instead of copies.
    DisplayObject(Stage& stage, Clip* parent, const Placement* placement, int placementIndex,
                  const std::string& symbol, ChildKind kind);

    /// stageX() and stageY() in one walk, each summed from the root down.
    [[nodiscard]] std::pair<double, double> stagePosition() const;

    /// The box given with the placement (text fields and buttons), in own coordinates.
    [[nodiscard]] const std::optional<Rect>& placedBox() const;

private:
    friend class Clip;
    friend class Stage;

    /// A box being summed, empty until the first box is added.
    struct BoxSum;

    /// Adds its own box to `sum`, in stage coordinates: the placed one, and a clip's shapes on
    /// its current frame; (x, y) is its stage position.
    void addOwnBox(BoxSum& sum, double x, double y) const;
    /// Adds the boxes of the descendants of `clip`, whose stage position is (x, y).
    static void addChildBoxes(const Clip& clip, BoxSum& sum, double x, double y);

    /// It as a clip, without a virtual call (every object but a text field is a clip); null for
    /// a text field.
    [[nodiscard]] const Clip* clipOrNull() const;

    /// The handlers of the event, or null when none was ever registered.
    [[nodiscard]] HandlerList<>* registeredInput(InputEvent event) const {
        return m_input ? &(*m_input)[static_cast<std::size_t>(event)] : nullptr;
    }

    /// Marks it and its descendants gone: references to them go empty, their handlers end.
    virtual void leaveStage();

    // The first line: what the tick does not read. What the layout gave (name, symbol, box,
    // caption) stays in the layout, as a tree of 100,000 clips no longer fits the caches when
    // each clip carries copies.
    Stage& m_stage;
    Clip* m_parent;
    AnchorPtr m_anchor;
    const Placement* m_placement;
    const std::string* m_symbol;
    /// Made at the first registration: most objects never take input.
    std::unique_ptr<std::array<HandlerList<>, 5>> m_input;

    // The second line begins here and goes on with Clip's members.
    double m_x = 0;
    double m_y = 0;
    int m_placementIndex = -1;
    ChildKind m_kind;
    bool m_visible = true;
    /// Mirrors whether the anchor still points here, without reaching into the anchor.
    bool m_onStage = true;
};

}  // namespace bw::runtime

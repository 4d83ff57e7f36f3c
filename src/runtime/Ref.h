#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Anchor.h"
#include "runtime/DisplayObject.h"
#include "runtime/Rect.h"

namespace bw::runtime {

class Clip;
class TextField;

/// A reference to a display object that may be absent: never set, never found, or removed from the
/// stage since. Every command through an empty reference does nothing; every reading gives a
/// neutral value (0, false, the empty text); an overlap test with it is false.
class Ref {
public:
    Ref() = default;
    explicit Ref(const DisplayObject* object);

    /// The object, or null when absent.
    [[nodiscard]] DisplayObject* get() const { return m_anchor ? m_anchor->object : nullptr; }
    /// The object as a clip, or null when absent or not a clip.
    [[nodiscard]] Clip* clip() const;
    /// The object as a text field, or null when absent or not a text field.
    [[nodiscard]] TextField* textField() const;
    [[nodiscard]] explicit operator bool() const { return get() != nullptr; }
    [[nodiscard]] bool operator==(const Ref& other) const { return get() == other.get(); }

    /// The child of that instance name, when this is a clip that has one now.
    [[nodiscard]] Ref child(std::string_view name) const;
    /// Whether the target's layout places a child of that name on any of its frames; false for an
    /// empty reference and for objects that hold no children.
    [[nodiscard]] bool places(std::string_view name) const;
    [[nodiscard]] Ref operator[](std::string_view name) const { return child(name); }
    /// The clip this object stands in.
    [[nodiscard]] Ref parent() const;

    /// Frame commands (see Clip).
    void play() const;
    void stop() const;
    void gotoAndPlay(int frame) const;
    void gotoAndPlay(std::string_view label) const;
    void gotoAndStop(int frame) const;
    void gotoAndStop(std::string_view label) const;
    /// Plays the clip again from its first frame, where every timeline starts over.
    void restart() const;
    /// Sends the clip to its first frame and holds it there.
    void rewind() const;
    void nextFrame() const;
    void prevFrame() const;
    /// The frame shown (0 when absent or not a clip).
    [[nodiscard]] int currentFrame() const;
    /// Whether it is a playing clip.
    [[nodiscard]] bool playing() const;

    [[nodiscard]] double x() const;
    [[nodiscard]] double y() const;
    void setX(double x) const;
    void setY(double y) const;
    [[nodiscard]] bool visible() const;
    void setVisible(bool visible) const;

    /// Whether both objects are present and their boxes overlap.
    [[nodiscard]] bool hitTest(const Ref& other) const;
    /// The object's box in stage space (see DisplayObject::bounds); nothing when absent or when it
    /// has no shapes.
    [[nodiscard]] std::optional<Rect> bounds() const;

    /// A text field's text (empty when absent).
    [[nodiscard]] std::string text() const;
    /// Stores a text / a number (as its shortest decimal text) into a text field.
    void setText(std::string_view text) const;
    void setNumber(double number) const;
    /// The text against a number: equal, at least, less than (all false for no number).
    [[nodiscard]] bool equals(double number) const;
    [[nodiscard]] bool atLeast(double number) const;
    [[nodiscard]] bool lessThan(double number) const;
    /// The text read as a number (NaN when absent or no number).
    [[nodiscard]] double number() const;
    /// Converts, adds 1, stores the decimal text.
    void increment() const;
    /// Cuts to a 32-bit whole number, adds 1, stores the decimal text.
    void wholeIncrement() const;

    /// Registers an input handler on this object, owned by `owner` and named `name`.
    void on(InputEvent event, const DisplayObject& owner, std::string_view name,
            std::function<void()> handler) const;
    /// Unregisters it.
    void off(InputEvent event, const DisplayObject& owner, std::string_view name) const;

private:
    AnchorPtr m_anchor;
};

}  // namespace bw::runtime

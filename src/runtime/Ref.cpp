/*
 * Forwards each call to a display object that may no longer be there. An operation first resolves
 * the anchor again through get(), clip() or textField(), then either passes the call on or falls
 * back to doing nothing or returning a neutral value. Because no raw pointer is kept between
 * calls, a Ref can be held across frames while the stage removes objects.
 */
#include "runtime/Ref.h"

#include <cmath>

#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Value.h"

namespace bw::runtime {

// A null or off-stage object leaves m_anchor null, and this Ref then stays empty even if the
// object enters the stage later; a new Ref must be made for it.
Ref::Ref(const DisplayObject* object) {
    if (object && object->onStage()) {
        m_anchor = object->anchor();
    }
}

Clip* Ref::clip() const {
    auto* object = get();
    return object ? object->asClip() : nullptr;
}

TextField* Ref::textField() const {
    auto* object = get();
    return object ? object->asText() : nullptr;
}

// A failed lookup becomes an empty Ref, so chained lookups need no check at each step: once one
// name is missing, the rest of the chain is empty too.
Ref Ref::child(std::string_view name) const {
    auto* owner = clip();
    return owner ? Ref(owner->findChild(name)) : Ref();
}

// Asks the layout, not the current children, so a name placed only on other frames gives true here
// while child() gives an empty Ref.
bool Ref::places(std::string_view name) const {
    auto* owner = clip();
    return owner && owner->layout().places(name);
}

Ref Ref::parent() const {
    auto* object = get();
    return object ? Ref(object->parent()) : Ref();
}

void Ref::play() const {
    if (auto* target = clip()) {
        target->play();
    }
}

void Ref::stop() const {
    if (auto* target = clip()) {
        target->stop();
    }
}

// Frames count from 1, so 1 is the first frame.
void Ref::restart() const {
    gotoAndPlay(1);
}

void Ref::rewind() const {
    gotoAndStop(1);
}

void Ref::gotoAndPlay(int frame) const {
    if (auto* target = clip()) {
        target->gotoAndPlay(frame);
    }
}

void Ref::gotoAndPlay(std::string_view label) const {
    if (auto* target = clip()) {
        target->gotoAndPlay(label);
    }
}

void Ref::gotoAndStop(int frame) const {
    if (auto* target = clip()) {
        target->gotoAndStop(frame);
    }
}

void Ref::gotoAndStop(std::string_view label) const {
    if (auto* target = clip()) {
        target->gotoAndStop(label);
    }
}

void Ref::nextFrame() const {
    if (auto* target = clip()) {
        target->nextFrame();
    }
}

void Ref::prevFrame() const {
    if (auto* target = clip()) {
        target->prevFrame();
    }
}

// 0 is no real frame number, so it marks an absent clip.
int Ref::currentFrame() const {
    auto* target = clip();
    return target ? target->currentFrame() : 0;
}

bool Ref::playing() const {
    auto* target = clip();
    return target && target->playing();
}

// 0 is also a valid position; test the Ref itself to tell the two apart.
double Ref::x() const {
    auto* object = get();
    return object ? object->x() : 0;
}

double Ref::y() const {
    auto* object = get();
    return object ? object->y() : 0;
}

void Ref::setX(double x) const {
    if (auto* object = get()) {
        object->setX(x);
    }
}

void Ref::setY(double y) const {
    if (auto* object = get()) {
        object->setY(y);
    }
}

bool Ref::visible() const {
    auto* object = get();
    return object && object->visible();
}

void Ref::setVisible(bool visible) const {
    if (auto* object = get()) {
        object->setVisible(visible);
    }
}

bool Ref::hitTest(const Ref& other) const {
    auto* mine = get();
    auto* theirs = other.get();
    return mine && theirs && mine->hitTest(*theirs);
}

std::optional<Rect> Ref::bounds() const {
    auto* object = get();
    return object ? object->bounds() : std::nullopt;
}

std::string Ref::text() const {
    auto* field = textField();
    return field ? field->text() : std::string();
}

void Ref::setText(std::string_view text) const {
    if (auto* field = textField()) {
        field->setText(text);
    }
}

void Ref::setNumber(double number) const {
    if (auto* field = textField()) {
        field->setNumber(number);
    }
}

// Without a text field all three comparisons are false, so !atLeast(5) does not imply lessThan(5).
bool Ref::equals(double number) const {
    auto* field = textField();
    return field && value::equals(field->text(), number);
}

bool Ref::atLeast(double number) const {
    auto* field = textField();
    return field && value::atLeast(field->text(), number);
}

bool Ref::lessThan(double number) const {
    auto* field = textField();
    return field && value::lessThan(field->text(), number);
}

// NaN rather than 0, so a missing field cannot pass for one that holds zero.
double Ref::number() const {
    auto* field = textField();
    return field ? field->number() : std::nan("");
}

void Ref::increment() const {
    if (auto* field = textField()) {
        field->setText(value::increment(field->text()));
    }
}

void Ref::wholeIncrement() const {
    if (auto* field = textField()) {
        field->setText(value::wholeIncrement(field->text()));
    }
}

// Registers only while both target and owner are on stage; otherwise the handler is dropped
// silently, not kept for later.
void Ref::on(InputEvent event, const DisplayObject& owner, std::string_view name,
             std::function<void()> handler) const {
    if (auto* object = get(); object && owner.onStage()) {
        object->inputHandlers(event).add(owner.anchor(), name, std::move(handler));
    }
}

// The owner's anchor and the name together pick the handler, so pass the same pair as to on().
void Ref::off(InputEvent event, const DisplayObject& owner, std::string_view name) const {
    if (auto* object = get()) {
        object->inputHandlers(event).remove(owner.anchor(), name);
    }
}

}  // namespace bw::runtime

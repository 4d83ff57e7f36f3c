/*
 * Maps display-object properties to and from their script names and turns a property's current
 * value into text. One table serves both directions, so a name that parses is also the name that
 * gets printed. propertyText() handles an absent object first and then asks the clip or text-field
 * view of the object for what only those have.
 */
#include "scenario/ObjectProperty.h"

#include <array>
#include <utility>

#include "runtime/Clip.h"
#include "runtime/TextField.h"
#include "runtime/Value.h"

namespace bw::scenario {

namespace {

// The array size is written out: a new property needs its row and a higher count. A count above
// the number of rows would leave entries with an empty name.
constexpr std::array<std::pair<std::string_view, ObjectProperty>, 10> kNames{{
    {"frame", ObjectProperty::Frame},
    {"label", ObjectProperty::Label},
    {"playing", ObjectProperty::Playing},
    {"x", ObjectProperty::X},
    {"y", ObjectProperty::Y},
    {"visible", ObjectProperty::Visible},
    {"text", ObjectProperty::Text},
    {"exists", ObjectProperty::Exists},
    {"symbol", ObjectProperty::Symbol},
    {"bounds", ObjectProperty::Bounds},
}};

std::string flag(bool on) {
    return on ? "true" : "false";
}

// Joins the edges with single spaces, so a box from 0,0 to 40,20 reads "0 0 40 20"; no box gives
// empty text.
std::string boundsText(const runtime::DisplayObject& object) {
    const auto box = object.bounds();
    if (!box) {
        return {};
    }
    using runtime::value::numberToText;
    return numberToText(box->left) + " " + numberToText(box->top) + " " + numberToText(box->right) +
           " " + numberToText(box->bottom);
}

}  // namespace

std::optional<ObjectProperty> propertyNamed(std::string_view name) {
    for (const auto& [text, property] : kNames) {
        if (text == name) {
            return property;
        }
    }
    return std::nullopt;
}

std::string_view propertyName(ObjectProperty property) {
    for (const auto& [text, named] : kNames) {
        if (named == property) {
            return text;
        }
    }
    return {};
}

std::string propertyText(const runtime::Ref& object, ObjectProperty property) {
    const auto* target = object.get();
    // Must come before the null check below, because an absent object still answers "false" here
    // rather than empty text.
    if (property == ObjectProperty::Exists) {
        return flag(target != nullptr);
    }
    if (!target) {
        return {};
    }
    // Null when the object is no clip; the three clip properties then give empty text.
    const auto* clip = object.clip();
    switch (property) {
        case ObjectProperty::Frame:
            return clip ? std::to_string(clip->currentFrame()) : std::string();
        case ObjectProperty::Label:
            return clip ? clip->currentLabel() : std::string();
        case ObjectProperty::Playing:
            return clip ? flag(clip->playing()) : std::string();
        case ObjectProperty::X:
            return runtime::value::numberToText(target->x());
        case ObjectProperty::Y:
            return runtime::value::numberToText(target->y());
        case ObjectProperty::Visible:
            return flag(target->visible());
        case ObjectProperty::Text: {
            const auto* field = object.textField();
            return field ? field->text() : std::string();
        }
        case ObjectProperty::Symbol:
            return target->symbol();
        case ObjectProperty::Bounds:
            return boundsText(*target);
        case ObjectProperty::Exists:
            break;
    }
    return {};
}

}  // namespace bw::scenario

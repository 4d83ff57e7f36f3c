#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/Ref.h"

namespace bw::scenario {

/// The properties of a display object a script can print and expect.
enum class ObjectProperty { Frame, Label, Playing, X, Y, Visible, Text, Exists, Symbol, Bounds };

/// The property of that script name ("frame", "bounds", ...), or nothing.
std::optional<ObjectProperty> propertyNamed(std::string_view name);

/// The script name of the property.
std::string_view propertyName(ObjectProperty property);

/// The property's value as a script shows it: numbers in their shortest decimal text, flags as
/// true / false, the box as "left top right bottom". An absent object has "exists" false and every
/// other property empty; a text field has no frame, label or playing, a clip no text, and an object
/// without any shape no bounds.
std::string propertyText(const runtime::Ref& object, ObjectProperty property);

}  // namespace bw::scenario

#pragma once

#include <string>
#include <string_view>

#include "runtime/DisplayObject.h"

namespace bw::runtime {

/// A text field: a box holding one text. Numbers stored into it become their shortest decimal
/// text; every reading and comparison goes through the value rules.
class TextField : public DisplayObject {
public:
    TextField(Stage& stage, Clip* parent, const Placement& placement, int placementIndex);

    [[nodiscard]] const std::string& text() const { return m_text; }
    void setText(std::string_view text) { m_text = text; }
    /// Stores the number as its shortest decimal text.
    void setNumber(double number);
    /// The text read as a number (empty is 0, no number is NaN).
    [[nodiscard]] double number() const;

    TextField* asText() override { return this; }
    [[nodiscard]] std::string caption() const override { return m_text; }

private:
    std::string m_text;
};

}  // namespace bw::runtime

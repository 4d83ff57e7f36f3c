/*
 * Keeps a field's value only as text, converting on each numeric write and read.
 */
#include "runtime/TextField.h"

#include "runtime/Value.h"

namespace bw::runtime {

TextField::TextField(Stage& stage, Clip* parent, const Placement& placement, int placementIndex)
    : DisplayObject(stage, parent, &placement, placementIndex, placement.symbol, ChildKind::Text),
      m_text(placement.text) {}

void TextField::setNumber(double number) {
    // Negative zero is stored as "0", so its sign is lost.
    m_text = value::numberToText(number);
}

double TextField::number() const {
    return value::textToNumber(m_text);
}

}  // namespace bw::runtime

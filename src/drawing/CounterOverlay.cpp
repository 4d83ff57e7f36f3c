/*
 * Toggles a list of counters with a key and builds its lines from the stage. handle only flips a
 * flag, while lines looks each object up afresh, so no reference to a stage object is kept between
 * calls.
 */
#include "drawing/CounterOverlay.h"

#include "runtime/Ref.h"
#include "runtime/Stage.h"

namespace bw::drawing {

std::string CounterOverlay::fieldText(const runtime::Stage& stage, std::string_view path) {
    const runtime::Ref field = stage.find(path);
    return field.textField() ? field.text() : std::string(kMissing);
}

bool CounterOverlay::handle(const SDL_Event& event) {
    if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) ||
        event.key.keysym.scancode != SDL_SCANCODE_F3) {
        return false;
    }
    // Releases and repeats skip the flip but still return true below.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        m_shown = !m_shown;
    }
    return true;
}

std::vector<std::string> CounterOverlay::lines(const runtime::Stage& stage) const {
    const runtime::Ref level = stage.find(kLevelClip);
    return {
        "coins  " + fieldText(stage, kCoinsField),
        "total  " + fieldText(stage, kTotalField),
        "stars  " + fieldText(stage, kStarsField),
        "height " + fieldText(stage, kHeightField),
        "level  " + (level.clip() ? level.get()->symbol() : std::string(kMissing)),
    };
}

}  // namespace bw::drawing

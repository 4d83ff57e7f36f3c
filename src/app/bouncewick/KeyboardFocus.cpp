/*
 * Lets keys move a focus over the armed buttons and click them. handle() decides whether a key
 * belongs here and remembers the ones it took in m_taken, while keyDown() does the work. The list
 * of armed buttons is rebuilt from the stage for each use, and current() checks m_focused against
 * it, so a button that has gone is replaced without any notice from the game. focused() takes the
 * same route, so the box it reports is that of the button the next key starts from.
 */
#include "app/bouncewick/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"

namespace bw::app {

using runtime::InputEvent;
using runtime::Rect;
using runtime::Ref;

namespace {

/// How much a step across the direction weighs against a step along it, so that the arrows keep
/// to rows and columns.
constexpr double kCrossWeight = 2;
/// What a button that shares no row (or column) with the focused one adds: one that does always
/// comes first.
constexpr double kOutOfLine = 1e6;

// Prefers the object's own bounds and falls back to bounds() when it has none. An empty Ref or an
// object without either gives no box, which the callers take as nothing to place.
std::optional<Rect> boxOf(const Ref& button) {
    const auto* object = button.get();
    if (!object) {
        return std::nullopt;
    }
    auto box = object->ownBounds();
    return box ? box : object->bounds();
}

bool armed(runtime::DisplayObject& object) {
    if (!object.shownOnStage() || !object.handles(InputEvent::Click)) {
        return false;
    }
    const std::string path = object.path();
    // The added dot limits the match to the controls and what lies under them:
    // "gameButtons.runLeftbtn" is excluded, while a sibling called "gameButtons2" would not be.
    return !(path == KeyboardFocus::kControls ||
             path.starts_with(std::string(KeyboardFocus::kControls) + "."));
}

bool shown(const Ref& object) {
    return object && object.get()->shownOnStage();
}

}  // namespace

KeyboardFocus::KeyboardFocus(runtime::Stage& stage) : m_stage(stage) {}

std::vector<Ref> KeyboardFocus::armedButtons() const {
    struct Found {
        Ref button;
        Rect box;
    };
    std::vector<Found> found;
    m_stage.forEach([&](runtime::DisplayObject& object) {
        if (!armed(object)) {
            return;
        }
        const Ref button(&object);
        if (const auto box = boxOf(button)) {
            found.push_back({button, *box});
        }
    });
    // Tops are compared exactly, so a button even slightly higher comes before one further left.
    // The stable sort keeps the stage's visiting order for buttons with the same corner, so Tab
    // order does not vary between calls.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.box.top != b.box.top ? a.box.top < b.box.top : a.box.left < b.box.left;
    });
    std::vector<Ref> buttons;
    buttons.reserve(found.size());
    for (auto& each : found) {
        buttons.push_back(std::move(each.button));
    }
    return buttons;
}

bool KeyboardFocus::menuScreen() const {
    // The pause screen is enough by itself, even while a control group of the level is still
    // shown.
    return shown(m_stage.find(kPauseScreen)) ||
           (!shown(m_stage.find(kButtonModeGroup)) && !shown(m_stage.find(kTiltModeGroup)));
}

std::optional<Rect> KeyboardFocus::focused() const {
    if (!m_shown) {
        return std::nullopt;
    }
    // Without armed buttons current() gives an empty Ref, and boxOf() turns that into no box.
    return boxOf(current(armedButtons()));
}

bool KeyboardFocus::handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        if (keyDown(event.key)) {
            m_taken.insert(event.key.keysym.scancode);
            return true;
        }
        // A repeat that keyDown() did not act on is still used up when its first press was taken,
        // for instance Return held after a click. A fresh press that was not acted on goes to the
        // other handlers.
        return m_taken.contains(event.key.keysym.scancode) && event.key.repeat != 0;
    }
    if (event.type == SDL_KEYUP) {
        // The release follows the press, not the present screen: if the press was taken, the
        // release is too, even when the click has led elsewhere meanwhile.
        return m_taken.erase(event.key.keysym.scancode) > 0;
    }
    return false;
}

bool KeyboardFocus::keyDown(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool repeat = key.repeat != 0;
    // Handled before the menu and focus checks, since it needs just an armed resume button and
    // leaves the focus alone.
    if (code == SDL_SCANCODE_P) {
        const Ref resume = m_stage.find(kResumeButton);
        if (repeat || !resume || !armed(*resume.get())) {
            return false;
        }
        click(resume);
        return true;
    }
    const bool pressKey =
        code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER || code == SDL_SCANCODE_SPACE;
    const bool moveKey = code == SDL_SCANCODE_LEFT || code == SDL_SCANCODE_RIGHT ||
                         code == SDL_SCANCODE_UP || code == SDL_SCANCODE_DOWN ||
                         code == SDL_SCANCODE_TAB;
    if ((!pressKey && !moveKey) || !menuScreen()) {
        return false;
    }
    const auto buttons = armedButtons();
    if (buttons.empty()) {
        return false;
    }
    // Refused here, then used up by handle() if the press was taken. Space held since before the
    // menu appeared was not taken, so its repeats click nothing.
    if (pressKey && repeat) {
        return false;
    }
    const Ref from = current(buttons);
    if (!m_shown) {
        // The first key only shows where the focus stands.
        m_shown = true;
        // Stored even though current() could find it again, so that the focus stays on this button
        // if another one later sorts before it.
        m_focused = from;
        return true;
    }
    if (pressKey) {
        click(from);
        return true;
    }
    switch (code) {
        case SDL_SCANCODE_TAB: {
            // The list is not empty and current() picked from it, so the search finds an entry and
            // the index is valid.
            const auto at = std::find(buttons.begin(), buttons.end(), from) - buttons.begin();
            const auto count = static_cast<std::ptrdiff_t>(buttons.size());
            const bool back = (key.keysym.mod & KMOD_SHIFT) != 0;
            // Adding count - 1 steps back without going negative: with 4 buttons, index 0 goes to
            // (0 + 3) % 4 = 3, and index 3 goes forward to 0.
            m_focused = buttons[static_cast<std::size_t>((at + (back ? count - 1 : 1)) % count)];
            break;
        }
        case SDL_SCANCODE_LEFT:
            m_focused = nearest(buttons, from, Direction::Left);
            break;
        case SDL_SCANCODE_RIGHT:
            m_focused = nearest(buttons, from, Direction::Right);
            break;
        case SDL_SCANCODE_UP:
            m_focused = nearest(buttons, from, Direction::Up);
            break;
        default:
            m_focused = nearest(buttons, from, Direction::Down);
            break;
    }
    return true;
}

Ref KeyboardFocus::current(const std::vector<Ref>& buttons) const {
    if (std::find(buttons.begin(), buttons.end(), m_focused) != buttons.end()) {
        return m_focused;
    }
    return buttons.empty() ? Ref() : buttons.front();
}

// Scores candidates by the distance between centres and returns the lowest, or `from` when no
// button lies that way, so the focus stays put at an edge. A button in line, 100 along and 10
// across, scores 120; one out of line, 40 along and 50 across, scores 1,000,140 and loses although
// it is closer.
Ref KeyboardFocus::nearest(const std::vector<Ref>& buttons, const Ref& from, Direction direction) {
    const auto start = boxOf(from);
    if (!start) {
        return from;
    }
    const double x = (start->left + start->right) / 2;
    const double y = (start->top + start->bottom) / 2;
    Ref best = from;
    double bestScore = std::numeric_limits<double>::infinity();
    for (const auto& candidate : buttons) {
        const auto box = boxOf(candidate);
        if (candidate == from || !box) {
            continue;
        }
        const double dx = (box->left + box->right) / 2 - x;
        const double dy = (box->top + box->bottom) / 2 - y;
        const bool sideways = direction == Direction::Left || direction == Direction::Right;
        const bool backwards = direction == Direction::Left || direction == Direction::Up;
        // The sign is turned for left and up, so that a positive value means ahead in all four
        // directions.
        const double along = (sideways ? dx : dy) * (backwards ? -1 : 1);
        const double across = sideways ? dy : dx;
        // Drops buttons behind the focused one and those level with it, whose centre is no further
        // in this direction.
        if (along <= 0) {
            continue;
        }
        // In line means that the boxes overlap in height for a sideways move, or in width for a
        // vertical one; boxes that merely touch do not count.
        const bool inLine = sideways ? box->top < start->bottom && start->top < box->bottom
                                     : box->left < start->right && start->left < box->right;
        const double score = along + kCrossWeight * std::abs(across) + (inLine ? 0 : kOutOfLine);
        // On equal scores the earlier button in reading order stays.
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

void KeyboardFocus::click(const Ref& button) {
    // The closure keeps its own copy of the Ref, so moving the focus before the queue runs does
    // not change what is clicked.
    m_stage.platform().events.post(
        [&stage = m_stage, button] { stage.input(button, InputEvent::Click); });
}

}  // namespace bw::app

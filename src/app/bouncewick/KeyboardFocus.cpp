/*
 * Turns SDL key, controller button and stick events into commands that move a focus over the
 * stage's armed buttons or click one of them. Events enter through handle, are mapped to a Command
 * and end in perform, which gathers the buttons afresh from the stage. Between events only the
 * focused Ref, the shown flag, the taken presses and the stick states are kept, so a stored focus
 * may be stale and is read through current.
 */
#include "app/bouncewick/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/Clip.h"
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

std::optional<Rect> boxOf(const Ref& button) {
    const auto* object = button.get();
    if (!object) {
        return std::nullopt;
    }
    auto box = object->ownBounds();
    // The object's own bounds come first; bounds() serves only an object that has none.
    return box ? box : object->bounds();
}

bool armed(runtime::DisplayObject& object) {
    if (!object.shownOnStage() || !object.handles(InputEvent::Click)) {
        return false;
    }
    const std::string path = object.path();
    // The dot keeps the match to whole path parts: gameButtons.runLeftbtn is excluded, while a
    // sibling whose name merely begins with gameButtons is not.
    return !(path == KeyboardFocus::kControls ||
             path.starts_with(std::string(KeyboardFocus::kControls) + "."));
}

bool shown(const Ref& object) {
    return object && object.get()->shownOnStage();
}

/// The screen a button stands on: the nearest clip above it that shows a panel of its own.
const runtime::DisplayObject* panelOf(const runtime::DisplayObject& button) {
    // The walk starts at the parent, so a button's own shape never counts as its panel.
    for (const runtime::DisplayObject* above = button.parent(); above; above = above->parent()) {
        if (above->ownBounds()) {
            return above;
        }
    }
    return nullptr;
}

}  // namespace

KeyboardFocus::KeyboardFocus(runtime::Stage& stage) : m_stage(stage) {}

std::vector<Ref> KeyboardFocus::armedButtons() const {
    struct Found {
        Ref button;
        Rect box;
        const runtime::DisplayObject* panel;
    };
    std::vector<Found> found;
    const runtime::DisplayObject* topmost = nullptr;
    m_stage.forEach([&](runtime::DisplayObject& object) {
        if (!armed(object)) {
            return;
        }
        const Ref button(&object);
        if (const auto box = boxOf(button)) {
            const auto* panel = panelOf(object);
            found.push_back({button, *box, panel});
            // A button without a panel leaves the earlier choice standing, so the last panel met
            // in the walk wins.
            topmost = panel ? panel : topmost;
        }
    });
    if (topmost) {
        // With a topmost panel, buttons that stand on no panel are dropped too, as their null
        // differs from it.
        std::erase_if(found, [topmost](const Found& each) { return each.panel != topmost; });
    }
    // Tops are compared exactly, so a button even slightly higher comes first whatever its left
    // edge; equal corners keep the stage's order.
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
    // Tested first, so that the pause screen counts as a menu even if the pause button or a
    // control group is still shown.
    if (shown(m_stage.find(kPauseScreen))) {
        return true;
    }
    return !shown(m_stage.find(kPauseButton)) && !shown(m_stage.find(kButtonModeGroup)) &&
           !shown(m_stage.find(kTiltModeGroup));
}

void KeyboardFocus::beforeTick() {
    if (!menuScreen()) {
        m_shown = false;
    }
}

std::optional<Rect> KeyboardFocus::focused() const {
    if (!m_shown || !menuScreen()) {
        return std::nullopt;
    }
    // The stored focus is resolved again here without being changed, so the frame follows a button
    // that moved or a list that lost it.
    return boxOf(current(armedButtons()));
}

bool KeyboardFocus::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            return pressed({kKeyboard, event.key.keysym.scancode}, keyCommand(event.key.keysym),
                           event.key.repeat != 0);
        case SDL_KEYUP:
            // Erasing reports whether the press had been taken, so a release goes to the same side
            // as its press.
            return m_taken.erase({kKeyboard, event.key.keysym.scancode}) > 0;
        case SDL_CONTROLLERBUTTONDOWN:
            return pressed({event.cbutton.which, event.cbutton.button},
                           buttonCommand(event.cbutton.button), false);
        case SDL_CONTROLLERBUTTONUP:
            return m_taken.erase({event.cbutton.which, event.cbutton.button}) > 0;
        case SDL_CONTROLLERAXISMOTION:
            stickMoved(event.caxis);
            return false;
        case SDL_CONTROLLERDEVICEREMOVED: {
            const SDL_JoystickID controller = event.cdevice.which;
            // A removed controller sends no more releases, so its stick state and taken presses
            // are dropped here.
            m_sticks.erase(controller);
            std::erase_if(m_taken,
                          [controller](const Presser& each) { return each.first == controller; });
            return false;
        }
        default:
            return false;
    }
}

bool KeyboardFocus::pressed(Presser presser, std::optional<Command> command, bool repeat) {
    if (command && perform(*command, repeat)) {
        m_taken.insert(presser);
        return true;
    }
    // A repeat that did nothing is still taken if its press was: a held Return clicks once, and
    // its repeats do not reach other handlers.
    return repeat && m_taken.contains(presser);
}

std::optional<KeyboardFocus::Command> KeyboardFocus::keyCommand(const SDL_Keysym& key) {
    switch (key.scancode) {
        case SDL_SCANCODE_LEFT:
            return Command::Left;
        case SDL_SCANCODE_RIGHT:
            return Command::Right;
        case SDL_SCANCODE_UP:
            return Command::Up;
        case SDL_SCANCODE_DOWN:
            return Command::Down;
        case SDL_SCANCODE_TAB:
            return (key.mod & KMOD_SHIFT) != 0 ? Command::Previous : Command::Next;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            return Command::Press;
        case SDL_SCANCODE_P:
            return Command::Resume;
        default:
            return std::nullopt;
    }
}

std::optional<KeyboardFocus::Command> KeyboardFocus::buttonCommand(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Command::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Command::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Command::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Command::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return Command::Press;
        case SDL_CONTROLLER_BUTTON_START:
            return Command::Resume;
        default:
            return std::nullopt;
    }
}

void KeyboardFocus::stickMoved(const SDL_ControllerAxisEvent& motion) {
    if (motion.axis != SDL_CONTROLLER_AXIS_LEFTX && motion.axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return;
    }
    Stick& stick = m_sticks[motion.which];
    // The negative end reaches -32768 against a maximum of 32767, just beyond -1, hence the clamp.
    const double value =
        std::clamp(static_cast<double>(motion.value) / SDL_JOYSTICK_AXIS_MAX, -1.0, 1.0);
    (motion.axis == SDL_CONTROLLER_AXIS_LEFTX ? stick.x : stick.y) = value;
    const bool sideways = std::abs(stick.x) >= std::abs(stick.y);
    const double travel = sideways ? stick.x : stick.y;
    // Between rest and push the last direction is kept: 0.7 moves once, 0.5 and then 0.65 do
    // nothing, and only a value below 0.3 lets the same direction move again.
    if (std::abs(travel) < kStickRest) {
        stick.pushed.reset();
        return;
    }
    if (std::abs(travel) < kStickPush) {
        return;
    }
    // The stick's y grows downwards, as the stage's does.
    const Command direction = sideways ? (travel < 0 ? Command::Left : Command::Right)
                                       : (travel < 0 ? Command::Up : Command::Down);
    if (stick.pushed == direction) {
        return;
    }
    // Stored even when perform then does nothing, so a stick held over from a level does not move
    // the focus when a menu appears.
    stick.pushed = direction;
    perform(direction, false);
}

bool KeyboardFocus::perform(Command command, bool repeat) {
    // Handled before the menu and focus checks, so Resume needs no visible focus and leaves the
    // focus untouched.
    if (command == Command::Resume) {
        const Ref resume = m_stage.find(kResumeButton);
        if (repeat || !resume || !armed(*resume.get())) {
            return false;
        }
        click(resume);
        return true;
    }
    if (!menuScreen()) {
        return false;
    }
    const auto buttons = armedButtons();
    if (buttons.empty() || (command == Command::Press && repeat)) {
        return false;
    }
    const Ref from = current(buttons);
    // This holds for Press too: with the focus hidden, Return reveals it and clicks nothing.
    if (!m_shown) {
        // The first input only shows where the focus stands.
        m_shown = true;
        m_focused = from;
        return true;
    }
    switch (command) {
        case Command::Press:
            click(from);
            break;
        case Command::Next:
        case Command::Previous: {
            // The list is not empty and current returned one of its members, so the search always
            // succeeds.
            const auto at = std::find(buttons.begin(), buttons.end(), from) - buttons.begin();
            const auto count = static_cast<std::ptrdiff_t>(buttons.size());
            const bool back = command == Command::Previous;
            // Adding count - 1 steps back without going negative: of three buttons, Previous from
            // 0 gives 2, and Next from 2 gives 0.
            m_focused = buttons[static_cast<std::size_t>((at + (back ? count - 1 : 1)) % count)];
            break;
        }
        default:
            // With nothing in that direction the focus stays put, yet the input still counts as
            // used.
            m_focused = nearest(buttons, from, command);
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

Ref KeyboardFocus::nearest(const std::vector<Ref>& buttons, const Ref& from, Command direction) {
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
        const bool sideways = direction == Command::Left || direction == Command::Right;
        const bool backwards = direction == Command::Left || direction == Command::Up;
        // The sign makes progress positive in each direction: for Left, a centre 120 to the left
        // has dx -120 and along 120.
        const double along = (sideways ? dx : dy) * (backwards ? -1 : 1);
        const double across = sideways ? dy : dx;
        if (along <= 0) {
            continue;
        }
        // The boxes must truly overlap across the direction; edges that only touch do not count.
        const bool inLine = sideways ? box->top < start->bottom && start->top < box->bottom
                                     : box->left < start->right && start->left < box->right;
        // A button in line at 200 along and 10 across scores 220, beating one out of line at 50
        // along and 60 across, which scores 1000170.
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
    // The closure holds its own Ref and the stage rather than this object, as it runs after the
    // call has returned.
    m_stage.platform().events.post(
        [&stage = m_stage, button] { stage.input(button, InputEvent::Click); });
}

}  // namespace bw::app

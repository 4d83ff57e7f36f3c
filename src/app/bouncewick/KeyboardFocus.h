#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "app/bouncewick/PauseShortcuts.h"
#include "runtime/Rect.h"
#include "runtime/Ref.h"

namespace bw::runtime {
class Stage;
}

namespace bw::app {

/// A focus over the buttons that the screen shown has armed, worked by the keyboard and by game
/// controllers, as desktop players expect of menus: an armed button is one shown on stage that
/// has a click handler, outside the level's controls (`gameButtons`).
///
/// The focus stays inside the topmost screen: a screen is a clip that shows a panel of its own (a
/// shape on its current frame) behind its buttons, such as the pause screen, a results screen or
/// the quit dialog over the pause screen; the topmost is the panel of the last armed button in
/// display order that stands on one. Where no armed button stands on a panel (the main menu and
/// its pages) the focus goes over every armed button.
///
/// Input is taken only on a menu-type screen: the pause screen, or any screen where no level is
/// played (neither the in-game pause button nor a control group of a level is shown). There the
/// arrow keys, a controller's d-pad and its left stick move the focus to the nearest button in
/// their direction, Tab and Shift+Tab to the next and previous one in reading order (top to
/// bottom, left to right, wrapping), and Return, the keypad's Enter, Space and a controller's A
/// click the focused one. The focus shows from the first of these on; the first only puts it on
/// the first button, and when the focused button goes (a new page, a screen change) the focus
/// moves to the new screen's first button. While a level is played nothing of this is taken, so
/// that these keys and buttons keep steering the character, and the focus is hidden until one of
/// them is used on a menu again. P and a controller's Start click the pause screen's Resume
/// whenever it is armed.
///
/// A click goes, like the mouse's, through the stage's platform queue and reaches the game at the
/// start of the next tick; the button is found when the input arrives.
class KeyboardFocus {
public:
    /// The pause screen, whose Resume P and Start press.
    static constexpr std::string_view kPauseScreen = "GameResults.gamePause";
    static constexpr std::string_view kResumeButton = PauseShortcuts::kResumeButton;
    /// The level's controls, never focused, and what shows that a level is played.
    static constexpr std::string_view kControls = "gameButtons";
    static constexpr std::string_view kButtonModeGroup = "gameButtons.runLeftbtn";
    static constexpr std::string_view kTiltModeGroup = "gameButtons.jumpFullControl";
    static constexpr std::string_view kPauseButton = PauseShortcuts::kPauseButton;

    /// How far the stick is pushed, as a fraction of its travel, to move the focus once; it moves
    /// again only after coming back inside kStickRest, or when pushed the other way.
    static constexpr double kStickPush = 0.6;
    static constexpr double kStickRest = 0.3;

    /// Presses on `stage`, which must outlive the focus and the events it posts.
    explicit KeyboardFocus(runtime::Stage& stage);

    /// Takes one SDL event and returns whether it used it: a key down or a controller button
    /// down it acted on (repeats of the moving keys move again; repeats of the pressing keys are
    /// taken and do nothing), and the release of a key or button whose press it took. The
    /// stick's motion moves the focus but is never taken, so that the controls keep its
    /// position. Everything else is left to the other handlers.
    bool handle(const SDL_Event& event);

    /// To be called before every tick: while a level is played the focus is hidden, until a key
    /// or a controller moves it again.
    void beforeTick();

    /// The stage box of the focused button, for drawing a focus frame; none before the keyboard
    /// or a controller was used, while a level is played, or when there is no button to focus.
    [[nodiscard]] std::optional<runtime::Rect> focused() const;

    /// The buttons the focus goes over now: the armed ones of the topmost screen, in reading
    /// order.
    [[nodiscard]] std::vector<runtime::Ref> armedButtons() const;

    /// Whether the screen shown is one whose buttons the keyboard works.
    [[nodiscard]] bool menuScreen() const;

private:
    /// What an input asks for; the first four are the directions the focus moves in.
    enum class Command { Left, Right, Up, Down, Next, Previous, Press, Resume };
    /// A key (device kKeyboard) or a controller's button (its instance id) with its code.
    using Presser = std::pair<SDL_JoystickID, int>;
    struct Stick {
        double x = 0;
        double y = 0;
        /// The direction it was last pushed in, until it comes back to rest.
        std::optional<Command> pushed;
    };

    static constexpr SDL_JoystickID kKeyboard = -1;

    /// A press that came down: takes it when it acted, and remembers it so that its repeats and
    /// its release are taken as well.
    bool pressed(Presser presser, std::optional<Command> command, bool repeat);
    [[nodiscard]] static std::optional<Command> keyCommand(const SDL_Keysym& key);
    [[nodiscard]] static std::optional<Command> buttonCommand(Uint8 button);
    void stickMoved(const SDL_ControllerAxisEvent& motion);
    /// Carries out the command; returns whether it did anything.
    bool perform(Command command, bool repeat);
    /// The focused button when it is still among `buttons`, else the first of them.
    [[nodiscard]] runtime::Ref current(const std::vector<runtime::Ref>& buttons) const;
    [[nodiscard]] static runtime::Ref nearest(const std::vector<runtime::Ref>& buttons,
                                              const runtime::Ref& from, Command direction);
    void click(const runtime::Ref& button);

    runtime::Stage& m_stage;
    runtime::Ref m_focused;
    bool m_shown = false;
    std::set<Presser> m_taken;
    std::map<SDL_JoystickID, Stick> m_sticks;
};

}  // namespace bw::app

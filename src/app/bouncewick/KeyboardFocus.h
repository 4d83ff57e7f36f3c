#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "runtime/Rect.h"
#include "runtime/Ref.h"

namespace bw::runtime {
class Stage;
}

namespace bw::app {

/// A keyboard focus over the buttons that the screen shown has armed, as desktop players expect of
/// menus: an armed button is one shown on stage that has a click handler, outside the level's
/// controls (`gameButtons`).
///
/// Keys are taken only on a menu-type screen: the pause screen, or any screen that shows neither
/// control group of a level (`gameButtons.runLeftbtn`, `gameButtons.jumpFullControl`). There the
/// arrow keys move the focus to the nearest armed button in their direction, Tab and Shift+Tab to
/// the next and previous one in reading order (top to bottom, left to right, wrapping), and Return,
/// the keypad's Enter or Space click the focused one. The focus shows from the first of these keys
/// on; the first key only puts it on the first armed button, and when the focused button goes (a
/// new page, a screen change) the focus moves to the new screen's first armed button. During a
/// level none of these keys is taken, so that Space and the arrows keep steering the character.
/// P clicks the pause screen's resume button whenever it is armed.
///
/// A click goes, like the mouse's, through the stage's platform queue and reaches the game at the
/// start of the next tick; the button is found when the key arrives.
class KeyboardFocus {
public:
    /// The pause screen, whose resume button P presses.
    static constexpr std::string_view kPauseScreen = "GameResults.gamePause";
    static constexpr std::string_view kResumeButton = "GameResults.gamePause.SelectBtn1";
    /// The level's controls, never focused, and the groups whose being shown marks a level in play.
    static constexpr std::string_view kControls = "gameButtons";
    static constexpr std::string_view kButtonModeGroup = "gameButtons.runLeftbtn";
    static constexpr std::string_view kTiltModeGroup = "gameButtons.jumpFullControl";

    /// Presses on `stage`, which must outlive the focus and the events it posts.
    explicit KeyboardFocus(runtime::Stage& stage);

    /// Takes one SDL event and returns whether it used it: a key down it acted on (repeats of the
    /// moving keys move again; repeats of the pressing keys are taken and do nothing), and the key
    /// up of a key whose key down it took. Everything else is left to the other handlers.
    bool handle(const SDL_Event& event);

    /// The stage box of the focused button, for drawing a focus frame; none before the keyboard
    /// was used or when the screen has no armed button.
    [[nodiscard]] std::optional<runtime::Rect> focused() const;

    /// The buttons armed now, in reading order.
    [[nodiscard]] std::vector<runtime::Ref> armedButtons() const;

    /// Whether the screen shown is one whose buttons the keyboard works.
    [[nodiscard]] bool menuScreen() const;

private:
    enum class Direction { Left, Right, Up, Down };

    bool keyDown(const SDL_KeyboardEvent& key);
    /// The focused button when it is still armed, else the first armed one.
    [[nodiscard]] runtime::Ref current(const std::vector<runtime::Ref>& buttons) const;
    [[nodiscard]] static runtime::Ref nearest(const std::vector<runtime::Ref>& buttons,
                                              const runtime::Ref& from, Direction direction);
    void click(const runtime::Ref& button);

    runtime::Stage& m_stage;
    runtime::Ref m_focused;
    bool m_shown = false;
    std::set<SDL_Scancode> m_taken;
};

}  // namespace bw::app

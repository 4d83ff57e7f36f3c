#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "app/bouncewick/PauseShortcuts.h"
#include "runtime/Ref.h"

namespace bw::runtime {
class Stage;
}

namespace bw::platform::native {
class DesktopAccelerometer;
}

namespace bw::app {

/// Plays the game's on-screen controls from a desktop's keyboard and game controllers, and tilts
/// its accelerometer for them, through the game's own handlers only.
///
/// Button mode (the run-left group is shown): a run or jump key pressed gives the shown button
/// of its control what a mouse pressed on it gives, MouseDown; released, it gives MouseUp and
/// Click, and the stage's mouse up once no control key is held any more, so that running and
/// jumping together works as with two fingers. Tilt mode (the full-screen jump is shown): the run
/// keys and the stick tilt the accelerometer instead, and the jump keys press the full-screen
/// jump. The pause key (P, a controller's Start) presses the in-game pause button in either mode,
/// and whenever it is shown.
/// Outside either mode, and on a button that is not shown when pressed, keys do nothing.
///
/// Like the mouse, the button a key presses is found when the SDL event arrives, and what it
/// gives reaches the game at the start of the next tick.
class DesktopControls {
public:
    /// The game's buttons, by path from the root.
    static constexpr std::string_view kRunLeftButton = "gameButtons.runLeftbtn.RunLeft";
    static constexpr std::string_view kRunRightButton = "gameButtons.runRightbtn.RunRight";
    static constexpr std::string_view kJumpButton = "gameButtons.jumpBtnControl.jumpBtn";
    static constexpr std::string_view kFullJumpButton = "gameButtons.jumpFullControl.jumpBtn";
    static constexpr std::string_view kPauseButton = PauseShortcuts::kPauseButton;
    /// The groups whose being shown tells the mode.
    static constexpr std::string_view kButtonModeGroup = "gameButtons.runLeftbtn";
    static constexpr std::string_view kTiltModeGroup = "gameButtons.jumpFullControl";

    /// The reading of a held run key or a stick pushed all the way, in g: the game moves the
    /// character 40 px per g each tick, so 20 px.
    static constexpr double kSteeringTilt = 0.5;
    /// The part of the stick's travel around its centre that steers nothing.
    static constexpr double kStickDeadZone = 0.15;

    /// Presses on `stage` and tilts `accelerometer`; both must outlive the controls and the
    /// events they post.
    DesktopControls(runtime::Stage& stage, platform::native::DesktopAccelerometer& accelerometer);

    /// Takes one SDL event: keys down and up (repeats ignored), game controller buttons, its left
    /// stick's x axis, a controller pulled out (whatever it held is let go), and the readings of
    /// an accelerometer sensor. Other events are ignored.
    void handle(const SDL_Event& event);

    /// To be called before every tick: in tilt mode posts the tick's reading (the run keys held,
    /// else the stick, else the sensor, else 0); as tilt mode ends, one 0, so that the character
    /// starts from rest when it comes back.
    void beforeTick();

private:
    enum class Control { RunLeft, RunRight, Jump, Pause };
    enum class Mode { None, Buttons, Tilt };
    /// A key (device kKeyboard) or a controller's button (its instance id) with its code.
    using Presser = std::pair<SDL_JoystickID, int>;
    struct Held {
        Control control;
        /// The button it pressed, which may since have left the stage.
        runtime::Ref button;
        /// Whether it pressed a button at all.
        bool pressedButton;
    };

    static constexpr SDL_JoystickID kKeyboard = -1;

    void key(const SDL_KeyboardEvent& key);
    void controllerButton(const SDL_ControllerButtonEvent& button);
    void controllerRemoved(SDL_JoystickID controller);
    void press(Presser presser, Control control);
    void release(Presser presser);
    [[nodiscard]] Mode mode() const;
    [[nodiscard]] runtime::Ref buttonFor(Control control) const;
    [[nodiscard]] double tilt() const;

    runtime::Stage& m_stage;
    platform::native::DesktopAccelerometer& m_accelerometer;
    std::map<Presser, Held> m_held;
    /// Each controller's left stick x, from -1 (left) to 1, once it moved.
    std::map<SDL_JoystickID, double> m_sticks;
    /// The sensor's last x reading in g, once there is one.
    std::optional<double> m_sensor;
    bool m_tilting = false;
};

}  // namespace bw::app

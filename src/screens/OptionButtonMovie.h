#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// What sets the two control-mode switches apart.
struct ControlSwitchTraits {
    /// The frame that decides the state from `ControllerSwitch`.
    int decidingFrame;
    /// The handler of `select1Btn`, which chooses button mode.
    const char* chooseButtons;
    /// The handler of `select2Btn`, which chooses tilt mode.
    const char* chooseTilt;
    /// Choosing button mode also sets the controls up afresh (`gameButtons` from its frame 1).
    bool restartsControls;
};

/// `OptionButtonMovie`, on the main menu: frames 1 and 2 play through, frame 3 decides.
inline constexpr ControlSwitchTraits kMenuControlSwitch{
    .decidingFrame = 3,
    .chooseButtons = "MenuGameSwitch_1",
    .chooseTilt = "MenuGameSwitch_2",
    .restartsControls = false,
};

/// `OptionButtonMovie2`, on the pause screen: frame 1 decides, and choosing button mode restarts
/// the controls with it.
inline constexpr ControlSwitchTraits kPauseControlSwitch{
    .decidingFrame = 1,
    .chooseButtons = "MenuGameSwitch_01",
    .chooseTilt = "MenuGameSwitch_02",
    .restartsControls = true,
};

/// A control-mode switch, told apart by its traits. Frames 1 to 5 show tilt mode chosen, with
/// `select1Btn` armed on frame 5 to choose button mode; frames 6 to 10 show button mode chosen,
/// with `select2Btn` armed on frame 10 to choose tilt mode. The deciding frame goes to the
/// button-mode state when `ControllerSwitch` equals 1, and plays on in the tilt-mode state for any
/// other value. A choice stores the mode, plays the click, saves the options ("reSaveSound") and
/// moves to the other state (for tilt mode through frame 1, where the state is decided again).
class OptionButtonMovie : public runtime::Clip {
public:
    OptionButtonMovie(const runtime::ClipInit& init, const ControlSwitchTraits& traits);

private:
    void decide();
    void choose(int mode);

    ControlSwitchTraits m_traits;
};

}  // namespace bw::screens

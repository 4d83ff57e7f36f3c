#pragma once

#include <optional>

#include "runtime/Clip.h"

namespace bw::play {

/// `_3ButtonController`: The controls, `gameButtons` on the root's level frames: the run groups
/// `runLeftbtn` and `runRightbtn`, the jump groups `jumpBtnControl` (button mode) and
/// `jumpFullControl` (tilt mode), and the move drivers `movingLeft` and `movingRight`.
///
/// Frame 1 hides the four groups and plays on; frame 4 stops, ends the tilt steering and sets up
/// the mode that `ControllerSwitch` chooses: 0 tilt (on to "DeviceMove"), 1 buttons, anything else
/// nothing. "DeviceMove" (frame 5) subscribes to the accelerometer and steers the character every
/// tick by its tilt until frame 4 or "EndDeviceMove" (frame 6) is entered; frame 6 also hides the
/// four groups.
class GameControls : public runtime::Clip {
public:
    explicit GameControls(const runtime::ClipInit& init);

private:
    void hideGroups();
    void setUpMode();
    void startSteering();
    void stopSteering();
    /// One tick of tilt steering: moves `player1` left by 40 × `accX`, picks its run animation
    /// and takes the move back where it runs into a side wall.
    void steer();

    /// The last x reading of the accelerometer; none until the first one arrives.
    std::optional<double> m_accX;
};

}  // namespace bw::play

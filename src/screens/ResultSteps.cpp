/*
 * Works out the score of an attempt and puts the controls back for the chosen steering mode, both
 * from fields read under the root at the call.
 */
#include "screens/ResultSteps.h"

#include "shell/GameState.h"

namespace bw::screens {

namespace {

constexpr double kBaseScore = 51;

}  // namespace

double resultScore(const runtime::Ref& root) {
    // In floating point, so thirds survive: 30 coins give 71, and 10 give about 57.67.
    return root["Score"]["Score"].number() * 2 / 3 + kBaseScore;
}

void restoreControls(const runtime::Ref& root) {
    const auto controls = root["gameButtons"];
    const auto mode = shell::GameState::of(root).controllerSwitch();
    if (mode.equals(0)) {
        controls["runLeftbtn"].setVisible(false);
        controls["runRightbtn"].setVisible(false);
        controls["jumpBtnControl"].setVisible(false);
        controls["jumpFullControl"].setVisible(true);
        controls.gotoAndStop("DeviceMove");
    } else if (mode.equals(1)) {
        // Unlike mode 0, this leaves jumpFullControl and the controls' frame as they are.
        controls["runLeftbtn"].setVisible(true);
        controls["runRightbtn"].setVisible(true);
        controls["jumpBtnControl"].setVisible(true);
    }
}

}  // namespace bw::screens

#pragma once

#include "runtime/Ref.h"

namespace bw::screens {

/// The score of a finished attempt, from the text of the coin counter `Score.Score` under `root`:
/// coins × 2 ÷ 3 + 51, not rounded (NaN when the counter holds no number).
[[nodiscard]] double resultScore(const runtime::Ref& root);

/// Sets the controls under `root` up again for the mode in `ControllerSwitch` after a result or
/// pause screen: 0 hides the run and jump buttons, shows the full-screen jump and starts the tilt
/// steering ("DeviceMove"); 1 shows the run and jump buttons; any other value changes nothing.
void restoreControls(const runtime::Ref& root);

}  // namespace bw::screens

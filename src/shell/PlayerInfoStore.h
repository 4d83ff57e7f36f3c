#pragma once

#include "runtime/Clip.h"

namespace bw::shell {

/// `Player1Infoholder`: The game state store, instance `PlayerInfoHolder` on the root: every game
/// variable is the text of one of its hidden text fields (its layout lists them with their start
/// texts), read and written by name through the value rules. It also carries the save store
/// `mySavedData` and the sound director `myGameSound`.
///
/// Start texts for a game without saved records, where the game leaves them open:
/// - `ControllerSwitch` "1": the on-screen buttons work on every device, tilt needs an
///   accelerometer, which desktops and many tablets lack.
/// - `SoundLevels` "1", `saveSoundFX` "0.6", `saveMusicFX` "0.4": sound on at the volumes the
///   options set when sound is switched on, so a first run sounds as the options screen says.
/// - `noInternet` "0": nothing has reached the site before the first probe answers.
/// - `doubleJump` "0": the landing shows the jump button at its usual frame.
///
/// Timeline: frame 1 hides the store and plays; frame 5 stops, where it rests for the run;
/// frame 6 is a resave entry that no clip uses.
class PlayerInfoStore : public runtime::Clip {
public:
    explicit PlayerInfoStore(const runtime::ClipInit& init);
};

}  // namespace bw::shell

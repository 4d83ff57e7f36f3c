/*
 * Hides at once, and on frame 5 undoes the wall shift a level makes on leaving before it switches
 * the root to the menu.
 */
#include "play/ExitGameError.h"

#include "shell/Root.h"
#include "shell/StageGeometry.h"

namespace bw::play {

ExitGameError::ExitGameError(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { setVisible(false); });
    frame(5, [this] {
        stop();
        root()["wallButtom"].setY(shell::geometry::kWallInPlay);
        root().gotoAndStop(shell::Root::kMenuFrame);
    });
}

}  // namespace bw::play

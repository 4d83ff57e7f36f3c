#include "play/ExitGameError.h"

#include "shell/Root.h"

namespace bw::play {

ExitGameError::ExitGameError(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { setVisible(false); });
    frame(5, [this] {
        stop();
        root()["wallButtom"].setY(1020.3);
        root().gotoAndStop(shell::Root::kMenuFrame);
    });
}

}  // namespace bw::play

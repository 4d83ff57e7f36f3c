#include "play/_4MoveUp9.h"

namespace bw::play {

_4MoveUp9::_4MoveUp9(const runtime::ClipInit& init) : Clip(init) {
    // parent: `jumping`; grandparent: the controller; its parent: the character
    frame(17, [this] { parentRef().parent().parent()["Player1SoundB"].gotoAndStop(5); });
    frame(26, [this] {
        stop();
        const runtime::Ref controller = parentRef().parent();
        if (controller["jumping"]) {
            controller.gotoAndPlay("moveLanding");
        }
    });
}

}  // namespace bw::play

#include "play/JumpAnimation.h"

#include "play/Player1SoundB.h"

namespace bw::play {

JumpAnimation::JumpAnimation(const runtime::ClipInit& init) : Clip(init) {
    // parent: `jumping`; grandparent: the controller; its parent: the character
    frame(17, [this] {
        parentRef().parent().parent()["Player1SoundB"].gotoAndStop(Player1SoundB::kFeetFrame);
    });
    frame(totalFrames(), [this] {
        stop();
        const runtime::Ref controller = parentRef().parent();
        if (controller["jumping"]) {
            controller.gotoAndPlay("moveLanding");
        }
    });
}

}  // namespace bw::play

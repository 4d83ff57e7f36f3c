/*
 * Turns the clip's own playback into a repeating switch: a number set on one frame stands until
 * another frame replaces it.
 */
#include "objects/RandomBounceChose.h"

namespace bw::objects {

RandomBounceChose::RandomBounceChose(const runtime::ClipInit& init) : Clip(init) {
    // Through the parent, `changeText` is this clip itself; the frames below write the text field
    // of the same name inside it.
    frame(1, [this] { parentRef()["changeText"].setVisible(false); });
    frame(kCycleStartFrame, [this] { child("changeText").setNumber(0); });
    frame(kHandOverFrame, [this] { child("changeText").setNumber(1); });
    frame(143, [this] { gotoAndPlay(kCycleStartFrame); });
}

}  // namespace bw::objects

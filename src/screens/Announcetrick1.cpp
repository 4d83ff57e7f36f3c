/*
 * Turns a click on the tick box into a jump of the parent clip, keeping no state itself.
 */
#include "screens/Announcetrick1.h"

namespace bw::screens {

Announcetrick1::Announcetrick1(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        child("selectBtn").on(runtime::InputEvent::Click, *this, "tickBox1", [this] {
            parentRef().gotoAndPlay(6);
        });
    });
}

}  // namespace bw::screens

/*
 * Counterpart of the opening tick box: its click parks the parent with a stop, not a play.
 */
#include "screens/Announcetrick2.h"

namespace bw::screens {

Announcetrick2::Announcetrick2(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        child("selectBtn").on(runtime::InputEvent::Click, *this, "tickBox2", [this] {
            parentRef().gotoAndStop(5);
        });
    });
}

}  // namespace bw::screens

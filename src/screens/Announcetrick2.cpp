/*
 * Arms the button on frame 1; the parent is looked up at the click and stopped at the pause menu's
 * closed frame.
 */
#include "screens/Announcetrick2.h"

#include "screens/GamePauseMenu.h"

namespace bw::screens {

Announcetrick2::Announcetrick2(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        child("selectBtn").on(runtime::InputEvent::Click, *this, "tickBox2", [this] {
            parentRef().gotoAndStop(GamePauseMenu::kClosedFrame);
        });
    });
}

}  // namespace bw::screens

/*
 * Arms the button on frame 1, and its click looks up the parent and stops it at GamePauseMenu's
 * closed frame.
 */
#include "screens/CloseTickBox.h"

#include "screens/GamePauseMenu.h"

namespace bw::screens {

CloseTickBox::CloseTickBox(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        child("selectBtn").on(runtime::InputEvent::Click, *this, "tickBox2", [this] {
            parentRef().gotoAndStop(GamePauseMenu::kClosedFrame);
        });
    });
}

}  // namespace bw::screens

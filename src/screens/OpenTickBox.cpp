/*
 * Opens the parent clip on a click, so it has to be a direct child of the dialog it opens.
 */
#include "screens/OpenTickBox.h"

#include "screens/GamePauseMenu.h"

namespace bw::screens {

OpenTickBox::OpenTickBox(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        child("selectBtn").on(runtime::InputEvent::Click, *this, "tickBox1", [this] {
            parentRef().gotoAndPlay(GamePauseMenu::kOpenFrame);
        });
    });
}

}  // namespace bw::screens

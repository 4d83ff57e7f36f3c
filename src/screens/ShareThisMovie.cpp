/*
 * Hands a fixed mail link to the system launcher when its button is clicked.
 */
#include "screens/ShareThisMovie.h"

#include "platform/Platform.h"

namespace bw::screens {

// An & separates subject from body, so a bare & inside either text would end that field early.
const std::string ShareThisMovie::kShareUrl =
    std::string("mailto:") + "?subject=Get 'Bouncewick' for Android" +
    "&body= You can get it from: Samsung App Store including Amazon App Store and Google Play "
    "store. Look for air.Bouncewick";

ShareThisMovie::ShareThisMovie(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        stop();
        child("button_1").on(runtime::InputEvent::Click, *this, "myShareButton", [this] {
            platform().launcher.openExternally(kShareUrl);
        });
    });
}

}  // namespace bw::screens

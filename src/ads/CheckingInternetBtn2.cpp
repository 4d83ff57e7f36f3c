/*
 * Arms a click on the child `hideButtons` that acts on the clip two levels up, going by the
 * recorded probe result without probing itself.
 */
#include "ads/CheckingInternetBtn2.h"

#include "shell/GameState.h"

namespace bw::ads {

CheckingInternetBtn2::CheckingInternetBtn2(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        stop();
        child("hideButtons").on(runtime::InputEvent::Click, *this, "BtncheckNexwork2", [this] {
            checkOrClose();
        });
    });
}

void CheckingInternetBtn2::checkOrClose() {
    const auto ads = parentRef().parent();
    // Despite the name, 1 means the site was reached.
    if (shell::GameState::of(root()).noInternet().equals(1)) {
        ads.setVisible(false);
    } else {
        ads.gotoAndStop("checkAgain");
    }
}

}  // namespace bw::ads

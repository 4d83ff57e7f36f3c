/*
 * Carries the game from start-up through the menu to the levels, one frame for each stop. Level
 * frames share one task, sending the advert strip to look again.
 */
#include "shell/Root.h"

#include "platform/Platform.h"

namespace bw::shell {

Root::Root(const runtime::ClipInit& init) : Clip(init) {
    frame(2, [this] {
        stop();
        platform().sound.stopAll();
        play();
    });
    frame(3, [this] {
        stop();
        // The saved records are asked for before frame 5 starts the menu music.
        child("PlayerInfoHolder")["mySavedData"].gotoAndStop("loadData");
        play();
    });
    frame(5, [this] {
        stop();
        platform().sound.stopAll();
        child("PlayerInfoHolder")["myGameSound"]["allMusic"].gotoAndPlay("msxIntroMusic");
    });
    frame(6, [this] {
        stop();
        child("wallButtom").setY(1880.3);
    });
    frame(7, [this] {
        checkAdsAgain();
        stop();
        child("wallButtom").setY(940.3);
    });
    for (int number = 8; number <= 94; ++number) {
        // These four frames leave the playing state as the arrival set it.
        const bool stops = number != 31 && number != 32 && number != 63 && number != 64;
        // Captures by value, since the loop's variable is gone when the frame runs.
        frame(number, [this, stops] {
            checkAdsAgain();
            if (stops) {
                stop();
            }
        });
    }
}

void Root::checkAdsAgain() {
    child("myAds").gotoAndStop("checkAgain");
}

}  // namespace bw::shell

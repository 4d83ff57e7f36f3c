/*
 * Runs the start-up steps on the root's timeline, then lets the menu and the level frames rest
 * until something moves the root on. Saved data is loaded on frame 3, ahead of the menu.
 */
#include "shell/Root.h"

#include "shell/GameState.h"

#include "platform/Platform.h"
#include "shell/StageGeometry.h"

namespace bw::shell {

Root::Root(const runtime::ClipInit& init) : Clip(init) {
    frame(2, [this] {
        stop();
        platform().sound.stopAll();
        play();
    });
    frame(3, [this] {
        stop();
        GameState::of(root()).saveStore().gotoAndStop("loadData");
        play();
    });
    frame(kMenuFrame, [this] {
        stop();
        platform().sound.stopAll();
        GameState::of(root()).music().gotoAndPlay("msxIntroMusic");
    });
    frame(6, [this] {
        stop();
        child("wallButtom").setY(geometry::kWallRootFrame6);
    });
    frame(7, [this] {
        checkAdsAgain();
        stop();
        child("wallButtom").setY(geometry::kWallRootFrame7);
    });
    for (int number = 8; number <= 94; ++number) {
        // These four frames issue no stop of their own; a root sent to one with gotoAndStop rests
        // there anyway.
        const bool stops = number != 31 && number != 32 && number != 63 && number != 64;
        // The flag is captured by value, because the loop is long over when the frame runs.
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

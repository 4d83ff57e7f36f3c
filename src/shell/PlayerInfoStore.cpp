/*
 * Hides the state store on its first frame and parks it on frame 5; entering frame 6 starts a data
 * save and steps back there.
 */
#include "shell/PlayerInfoStore.h"

#include "shell/GameState.h"

namespace bw::shell {

PlayerInfoStore::PlayerInfoStore(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        GameState::of(root()).store().setVisible(false);
        play();
    });
    frame(5, [this] { stop(); });
    frame(6, [this] {
        stop();
        child("mySavedData").gotoAndPlay("reSaveData");
        prevFrame();
    });
}

}  // namespace bw::shell

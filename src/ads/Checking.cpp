/*
 * Plays two stretches of frames that each end in a stop; the stop on frame 5 keeps playback from
 * running into frame 6, which writes `noInternet`.
 */
#include "ads/Checking.h"

#include "shell/GameState.h"

namespace bw::ads {

Checking::Checking(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] { play(); });
    frame(5, [this] { stop(); });
    frame(kUnreachableFrame, [this] {
        shell::GameState::of(root()).noInternet().setNumber(0);
        play();
    });
    frame(10, [this] { stop(); });
}

}  // namespace bw::ads

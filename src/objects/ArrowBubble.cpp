/*
 * Ties the bubble's timeline to its prize: the frame actions hold it at rest on frame 5, let a
 * burst run on from kBurstFrame, and count on frame 20.
 */
#include "objects/ArrowBubble.h"

#include "shell/GameState.h"

namespace bw::objects {

ArrowBubble::ArrowBubble(const runtime::ClipInit& init, Prize prize) : Clip(init), m_prize(prize) {
    frame(1, [this] { play(); });
    frame(5, [this] { stop(); });
    frame(kBurstFrame, [this] { play(); });
    frame(20, [this] {
        // Stopped here, the timeline does not loop back, so one burst counts one prize.
        stop();
        count();
    });
}

void ArrowBubble::count() const {
    switch (m_prize) {
        case Prize::Coin:
            root()["Score"]["Score"].increment();
            shell::GameState::of(root()).inGameScore().wholeIncrement();
            break;
        case Prize::Star:
            shell::GameState::of(root()).starsPoints().wholeIncrement();
            break;
        case Prize::AttemptCoin:
            root()["Score"]["Score"].increment();
            break;
    }
}

}  // namespace bw::objects

#pragma once

#include "runtime/Clip.h"

namespace bw::objects {

/// A bubble carried by a pusher as its `MovePlayer1`. It plays in and rests idle on frame 5; the
/// pusher sends it to frame 6 and plays it (the burst), and on frame 20, 14 ticks later, it stops
/// and counts its prize once. Frame 20 has no area, so a burst bubble can no longer be touched.
class ArrowBubble : public runtime::Clip {
public:
    /// Played from here, the bubble bursts and counts its prize.
    static constexpr int kBurstFrame = 6;

    /// What a burst bubble counts.
    enum class Prize {
        /// A coin (`ArrowBubbleCoinBlue`): the coin counter `Score.Score` by the increment rule,
        /// the game's total `inGameScore` by the whole-number increment.
        Coin,
        /// A star (`ArrowBubbleCoinRed`): `starsPoints` by the whole-number increment; the coin
        /// counters stay as they are.
        Star,
        /// A coin for this attempt only (`ArrowBubbleFadeRed`): the coin counter `Score.Score` by
        /// the increment rule, leaving the game's total `inGameScore` alone.
        AttemptCoin,
    };

    ArrowBubble(const runtime::ClipInit& init, Prize prize);

private:
    void count() const;

    Prize m_prize;
};

}  // namespace bw::objects

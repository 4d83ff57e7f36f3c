#pragma once

#include <cstdint>
#include <optional>

#include "ads/AdvertBanner.h"
#include "runtime/Clip.h"

namespace bw::play {

/// The fall clip, the hidden child `falling` of the character: the character's physics and the
/// level's referee. While it plays it runs one pass per frame — top wall, bottom wall, landings on
/// the ground and the platforms, the final platform, gravity — and frame 5 also restarts frame 1 in
/// the same tick, so one turn of the loop is five passes in four ticks. "stopFall" (6) suspends it;
/// "startFall" (9) resumes it with a pass in the same tick. The level scrolls only up, so a
/// character can come to rest on a platform below the view; once the top of its box has stayed
/// below the top edge of the advert strip for a second, nothing of it shows and the level fails as
/// on the bottom wall.
class Falling : public runtime::Clip {
public:
    explicit Falling(const runtime::ClipInit& init);

    /// Gravity, and the lift of each landing, per pass.
    static constexpr double kGravity = 15;
    /// How far the top wall pushes the character down per pass.
    static constexpr double kTopWallPush = 10;
    /// Where platforms scrolled past the bottom wall go, out of play.
    static constexpr double kRetiredPlatformX = -600;
    static constexpr double kRetiredGroundX = -1200;
    /// The stage height below which nothing of the character shows: the advert strip's top edge.
    static constexpr double kSightLine = ads::kBannerY;
    /// How long the character may stay out of sight below it before the level fails: one second.
    static constexpr std::uint64_t kOutOfSightTicks = 30;

private:
    /// One pass; on frame 5 the clip also stops just before the gravity step.
    void pass(bool stopBeforeGravity);
    /// What every landing does: the jump control comes back, `Jump` is cleared, the character is
    /// lifted by the gravity step, and the landing sound is asked for when the sound box touches.
    void land(const runtime::Ref& platform);
    /// Whether the character has now been out of sight below the view for kOutOfSightTicks.
    bool lostBelowTheView(const runtime::Ref& player);
    /// Ends the level as failed: the fall and the auto-scroll stop, the level goes to "GameOver".
    void fail(const runtime::Ref& level);

    // The tick from which the character has been out of sight below the view, while it is.
    std::optional<std::uint64_t> m_outOfSightSince;
};

}  // namespace bw::play

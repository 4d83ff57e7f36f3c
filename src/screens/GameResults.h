#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The results and pause overlay, `GameResults` on the root above the level and the controls.
/// Its timeline is cut into segments of five frames, each showing one screen over the backdrop
/// `stageBGNumber`:
///  - 1–5 idle, while a level is played: the pause button `pauseButton`; frame 5 rests, lets the
///    height meter run and hides the backdrop;
///  - 6–10 completed (`LevelComplated`): stops the sounds, halts the level's objects and the level,
///    starts the winning animation and rests on frame 10 with the short winning music;
///  - 11–15 failed (`LevelFailed`): halts the level's objects and the level;
///  - 16–20 "GamePause" (`GamePause`): halts the level and stops the sounds; `stopAll1` is left;
///  - 21–25 "Game25Complate" (`LevelComplated25`), after the last level of a world;
///  - 26 "Game2Pause", the back key's way in: stops the sounds and hides the controls; with a
///    level on stage it also hides the character, stops its fall, halts the level and goes on
///    into "GamePause", else it rests there.
class GameResults : public runtime::Clip {
public:
    /// The first frames of its screens that a level sends it to.
    static constexpr int kIdleFrame = 1;
    static constexpr int kCompletedFrame = 6;
    static constexpr int kFailedFrame = 11;

    explicit GameResults(const runtime::ClipInit& init);

    /// Whether `overlay` stands in one of its result segments (completed, failed or world
    /// completed), where the level it shows has ended; false when it is absent.
    [[nodiscard]] static bool showsResult(const runtime::Ref& overlay);

private:
    void backKeyPause();
    /// Sends the move drivers of the controls to rest, so that no sideways run goes on.
    void haltSidewaysMotion();
    /// Shows the backdrop, sends the auto-scroll to rest and switches the controls off.
    void haltLevel();
    void startWinningAnimation();
    /// Tells the level's objects to end their loops (`stopAll1` := 1).
    void setHaltFlag();
};

}  // namespace bw::screens

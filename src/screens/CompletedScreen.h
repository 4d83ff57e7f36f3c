#pragma once

#include "runtime/Clip.h"

namespace bw::screens {

/// The names of a button's click and touch-begin handlers.
struct ButtonHandlers {
    const char* click;
    const char* touchBegin;
};

/// What sets one completed screen apart from the other.
struct CompletedTraits {
    /// `SelectBtn1` offers the next level.
    bool nextLevel;
    /// Each button first wakes `endgame2`.
    bool wakesEndgame;
    /// Frame 5 puts touch input into touch-point mode.
    bool touchPointMode;
    ButtonHandlers next;   ///< the handlers of `SelectBtn1`, unused without a next level
    ButtonHandlers retry;  ///< the handlers of `SelectBtn2`
    ButtonHandlers menu;   ///< the handlers of `SelectBtn3`
};

/// The completed screen `LevelComplated`, in the overlay's frames 6 to 10, with the star rating
/// `starScore` and the score `textScore` that the rating counts up. It offers the next level,
/// puts touch input into touch-point mode and wakes `endgame2` from each button.
inline constexpr CompletedTraits kLevelComplated{
    .nextLevel = true,
    .wakesEndgame = true,
    .touchPointMode = true,
    .next = {"LevelCom_Btn1", "LevelCom_Btn2"},
    .retry = {"LevelCom_Btn3", "LevelCom_Btn4"},
    .menu = {"LevelCom_Btn5", "LevelCom_Btn6"},
};

/// The world-completed screen `LevelComplated25` after the last level of a world, in the
/// overlay's frames 21 to 25: the completed screen without a next level and without the
/// `endgame2` commands, leaving the touch input mode as it is.
inline constexpr CompletedTraits kLevelComplated25{
    .nextLevel = false,
    .wakesEndgame = false,
    .touchPointMode = false,
    .next = {nullptr, nullptr},
    .retry = {"LevelCom_1Btn3", "LevelCom_1Btn4"},
    .menu = {"LevelCom_1Btn5", "LevelCom_1Btn6"},
};

/// A completed screen, told apart by its traits. Frame 4 freezes the height meter and saves the
/// progress ("reSaveData"); frame 5 rests and arms the buttons, each with a click and a
/// touch-begin handler: `SelectBtn1` the next level (only its touch-begin handler restarts the
/// controls from their frame 1), `SelectBtn2` a retry, `SelectBtn3` the way back to the menu.
class CompletedScreen : public runtime::Clip {
public:
    CompletedScreen(const runtime::ClipInit& init, const CompletedTraits& traits);

private:
    void armButtons();
    void nextLevel(bool restartControls);
    void retry();
    void exit();
    /// What every button does first: wakes `endgame2` where the screen does, halts the level's
    /// objects and moves the bottom wall to `wallY`.
    void leave(double wallY);

    CompletedTraits m_traits;
};

}  // namespace bw::screens

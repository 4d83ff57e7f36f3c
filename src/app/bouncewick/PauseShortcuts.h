#pragma once

#include <string_view>

namespace bw::runtime {
class Stage;
}

namespace bw::app {

/// The desktop's ways into the game's pause, all through the game's own buttons: what the back
/// key (Escape) does when the game leaves it its default action, and what losing the window's
/// focus does during a level.
class PauseShortcuts {
public:
    /// The in-game pause button, shown while a level runs.
    static constexpr std::string_view kPauseButton = "GameResults.pauseButton.SelectBtn";
    /// The quit dialog of the pause screen, open on its frame kQuitDialogOpen.
    static constexpr std::string_view kQuitDialog = "GameResults.gamePause.quitMenu";
    static constexpr int kQuitDialogOpen = 6;
    /// The dialog's button that closes it again.
    static constexpr std::string_view kQuitDialogClose =
        "GameResults.gamePause.quitMenu.SelectBtn3";
    /// The pause screen's Resume.
    static constexpr std::string_view kResumeButton = "GameResults.gamePause.SelectBtn1";

    /// The back key's default action on a desktop, so that it toggles the pause as players expect:
    /// presses the pause button when it is shown, otherwise closes the quit dialog when it is
    /// open, otherwise presses Resume when the pause screen shows it, otherwise nothing. It never
    /// ends the game.
    static void back(runtime::Stage& stage);

    /// Clicks the pause button when it is shown on stage; returns whether it did.
    static bool pressPause(runtime::Stage& stage);

private:
    /// Clicks the button at `path` when it is shown on stage; returns whether it did.
    static bool click(runtime::Stage& stage, std::string_view path);
};

}  // namespace bw::app

/*
 * Clicks the game's own buttons by sending input straight to the stage, with back trying its
 * choices in order and stopping at the first that applies.
 */
#include "app/bouncewick/PauseShortcuts.h"

#include "runtime/Clip.h"
#include "runtime/Stage.h"

namespace bw::app {

void PauseShortcuts::back(runtime::Stage& stage) {
    if (pressPause(stage)) {
        return;
    }
    const runtime::Ref dialog = stage.find(kQuitDialog);
    if (dialog && dialog.currentFrame() == kQuitDialogOpen) {
        // Returns even if this click finds no shown button, so Resume is not pressed behind an
        // open dialog.
        click(stage, kQuitDialogClose);
        return;
    }
    click(stage, kResumeButton);
}

bool PauseShortcuts::pressPause(runtime::Stage& stage) {
    return click(stage, kPauseButton);
}

bool PauseShortcuts::click(runtime::Stage& stage, std::string_view path) {
    const runtime::Ref button = stage.find(path);
    if (!button || !button.get()->shownOnStage()) {
        return false;
    }
    stage.input(button, runtime::InputEvent::Click);
    return true;
}

}  // namespace bw::app

/*
 * Turns the three level counters into one of four button states by moving along the clip's own
 * timeline, and arms a click where that state has a button. Frame 3 makes the choice and the later
 * frames play it out. The clicks that leave the menu share startMenuAt.
 */
#include "screens/PlayButton.h"

#include "platform/Platform.h"
#include "shell/GameState.h"

namespace bw::screens {

using runtime::InputEvent;

PlayButton::PlayButton(const runtime::ClipInit& init) : Clip(init) {
    frame(3, [this] {
        stop();
        const auto state = shell::GameState::of(root());
        // The furthest world is tested first, because its player can pass the later tests too:
        // counters of 25, 4 and 1 for worlds 1 to 3 lead to frame 16, not 11 or 6.
        if (state.levels(3).atLeast(1)) {
            gotoAndPlay(16);
        } else if (state.levels(2).atLeast(1)) {
            gotoAndPlay(11);
        } else if (state.levels(1).atLeast(2)) {
            gotoAndPlay(6);
        } else {
            play();
        }
    });
    frame(5, [this] {
        stop();
        child("playBtn").on(InputEvent::Click, *this, "myStartButton",
                            [this] { startMenuAt("Continue1"); });
    });
    frame(6, [this] { play(); });
    frame(10, [this] {
        stop();
        child("playBtn2").on(InputEvent::Click, *this, "myStartButton2", [this] {
            // Read again at the click, so the jump follows the counter as it is now, not as frame
            // 3 found it.
            if (shell::GameState::of(root()).levels(2).atLeast(1)) {
                gotoAndPlay(11);
            } else {
                startMenuAt("Continue1");
            }
        });
    });
    frame(11, [this] {
        parentRef()["myLevelBtn"].setVisible(true);
        play();
    });
    frame(15, [this] { stop(); });
    frame(16, [this] {
        parentRef()["myLevelBtn"].setVisible(true);
        play();
    });
    frame(20, [this] {
        stop();
        child("playBtn3").on(InputEvent::Click, *this, "myStartButton3", [this] {
            startMenuAt("endless");
        });
    });
}

void PlayButton::startMenuAt(const char* label) {
    platform().sound.stopAll();
    parentRef().gotoAndStop(label);
}

}  // namespace bw::screens

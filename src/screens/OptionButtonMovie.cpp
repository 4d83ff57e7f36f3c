/*
 * Keeps the switch's picture in step with the stored control mode. decide() reads the mode and
 * picks a half of the timeline; the button at the end of that half calls choose(), which stores
 * the other mode and moves there.
 */
#include "screens/OptionButtonMovie.h"

#include "shell/GameState.h"

namespace bw::screens {

using runtime::InputEvent;

namespace {

constexpr int kTilt = 0;
constexpr int kButtons = 1;

}  // namespace

OptionButtonMovie::OptionButtonMovie(const runtime::ClipInit& init,
                                     const ControlSwitchTraits& traits)
    : Clip(init), m_traits(traits) {
    frame(m_traits.decidingFrame, [this] { decide(); });
    frame(5, [this] {
        stop();
        child("select1Btn").on(InputEvent::Click, *this, m_traits.chooseButtons, [this] {
            choose(kButtons);
        });
    });
    frame(6, [this] { play(); });
    frame(10, [this] {
        stop();
        child("select2Btn").on(InputEvent::Click, *this, m_traits.chooseTilt, [this] {
            choose(kTilt);
        });
    });
}

void OptionButtonMovie::decide() {
    stop();
    if (shell::GameState::of(root()).controllerSwitch().equals(kButtons)) {
        gotoAndPlay(6);
    } else {
        play();
    }
}

void OptionButtonMovie::choose(int mode) {
    const auto state = shell::GameState::of(root());
    // The mode is stored before anything acts on it. For tilt mode the timeline passes the
    // deciding frame again, and an old value of 1 would send it straight back to frame 6.
    state.controllerSwitch().setNumber(mode);
    state.gameSound().gotoAndPlay("sfClick");
    state.saveStore().gotoAndPlay("reSaveSound");
    if (mode == kButtons) {
        if (m_traits.restartsControls) {
            root()["gameButtons"].restart();
        }
        gotoAndPlay(6);
    } else {
        gotoAndPlay(1);
    }
}

}  // namespace bw::screens

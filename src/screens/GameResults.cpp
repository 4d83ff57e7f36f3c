/*
 * Brings a running level to a halt in the way each result or pause segment needs, then holds the
 * overlay on that segment's last frame. Outside the idle segment, the first frame does the halting
 * through small shared helpers and plays on, and the fifth stops and rests the move drivers. The
 * helpers find the controls, the auto-scroll and the character by name from the root, so they
 * belong where a level is on stage; backKeyPause() checks for one before it calls them.
 */
#include "screens/GameResults.h"

#include "device/LevelEndMarker.h"
#include "platform/Platform.h"
#include "play/MoveDriver.h"
#include "shell/GameState.h"

namespace bw::screens {

GameResults::GameResults(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        child("stageBGNumber").setVisible(false);
        play();
    });
    frame(5, [this] {
        stop();
        root()["ScoreDistance"]["distanceCal"].play();
        child("stageBGNumber").setVisible(false);
    });
    frame(6, [this] {
        platform().sound.stopAll();
        setHaltFlag();
        haltSidewaysMotion();
        haltLevel();
        startWinningAnimation();
        root()["endgame2"].gotoAndStop(device::LevelEndMarker::kCompletedFrame);
        play();
    });
    frame(10, [this] {
        stop();
        // Repeated from frame 6, so that a driver set moving in between is at rest while the
        // screen holds.
        haltSidewaysMotion();
        // The music starts here because frame 6 stops all sounds; started before that call, it
        // would be cut off at once.
        shell::GameState::of(root()).music().gotoAndPlay("AllMusicBosst");
    });
    frame(11, [this] {
        setHaltFlag();
        haltSidewaysMotion();
        haltLevel();
        play();
    });
    frame(15, [this] {
        stop();
        haltSidewaysMotion();
    });
    frame(16, [this] {
        // No halt flag is raised in this segment. GamePause::resume() does not set `stopAll1`
        // back, so raising it here would let the level's objects end their loops during a pause
        // that is meant to be resumed.
        haltLevel();
        platform().sound.stopAll();
        play();
    });
    frame(20, [this] {
        stop();
        haltSidewaysMotion();
    });
    frame(21, [this] {
        setHaltFlag();
        haltSidewaysMotion();
        haltLevel();
        startWinningAnimation();
        play();
    });
    frame(25, [this] {
        stop();
        haltSidewaysMotion();
    });
    frame(26, [this] { backKeyPause(); });
}

bool GameResults::showsResult(const runtime::Ref& overlay) {
    // The ranges leave out idle (1 to 5) and pause (16 to 20), where the level can still go on:
    // frame 15 gives true, frame 16 false.
    const int frame = overlay.currentFrame();
    return (frame >= 6 && frame <= 15) || (frame >= 21 && frame <= 25);
}

void GameResults::backKeyPause() {
    stop();
    platform().sound.stopAll();
    const auto controls = root()["gameButtons"];
    controls["runLeftbtn"].setVisible(false);
    controls["jumpBtnControl"].setVisible(false);
    controls["runRightbtn"].setVisible(false);
    // The back key also arrives where no level is played; there the overlay only keeps quiet
    // rather than bringing up a pause screen with nothing to resume.
    const auto level = root()["playGame"];
    if (!level) {
        return;
    }
    level["player1"].setVisible(false);
    haltSidewaysMotion();
    level["player1"]["falling"].stop();
    haltLevel();
    // Frame 16 repeats haltLevel() and the sound stop. The pause button enters at that label
    // without having done either, so they cannot be dropped there in favour of the calls above.
    gotoAndPlay("GamePause");
}

void GameResults::haltSidewaysMotion() {
    const auto controls = root()["gameButtons"];
    controls["movingLeft"].gotoAndStop(play::MoveDriver::kStopFrame);
    controls["movingRight"].gotoAndStop(play::MoveDriver::kStopFrame);
}

void GameResults::haltLevel() {
    child("stageBGNumber").setVisible(true);
    root()["levelUP"]["levelUPMove"].restart();
    root()["gameButtons"].gotoAndStop("EndDeviceMove");
}

void GameResults::startWinningAnimation() {
    root()["playGame"]["player1"]["player1Controller"].gotoAndPlay("levelComplate");
}

void GameResults::setHaltFlag() {
    shell::GameState::of(root()).stopAll().setNumber(1);
}

}  // namespace bw::screens

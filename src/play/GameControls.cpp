/*
 * Shows the controls that fit the chosen mode and, in tilt mode, steers the character.
 * Accelerometer readings are only stored as they arrive; a tick handler turns the latest one into
 * movement, so the speed follows the ticks and not the sensor's rate. Entering a frame switches
 * the steering on or off, and the order on frame 4 matters.
 */
#include "play/GameControls.h"

#include "runtime/Stage.h"
#include "shell/GameState.h"

namespace bw::play {

namespace {

constexpr double kTiltSpeed = 40;
constexpr double kRunLeftTilt = 0.1;

}  // namespace

GameControls::GameControls(const runtime::ClipInit& init) : Clip(init) {
    frame(1, [this] {
        hideGroups();
        play();
    });
    frame(4, [this] {
        stop();
        // Comes before setUpMode, which in tilt mode moves on to the frame that subscribes again;
        // the other way round, the fresh subscription could be removed.
        stopSteering();
        setUpMode();
    });
    frame(5, [this] {
        stop();
        startSteering();
    });
    frame(6, [this] {
        stop();
        stopSteering();
        hideGroups();
    });
}

void GameControls::hideGroups() {
    child("runLeftbtn").setVisible(false);
    child("runRightbtn").setVisible(false);
    child("jumpBtnControl").setVisible(false);
    child("jumpFullControl").setVisible(false);
}

// A mode other than 0 or 1 leaves the groups as they were, hidden since frame 1.
void GameControls::setUpMode() {
    const auto mode = shell::GameState::of(root()).controllerSwitch();
    if (mode.equals(0)) {
        child("runLeftbtn").setVisible(false);
        child("runRightbtn").setVisible(false);
        child("jumpBtnControl").setVisible(false);
        child("jumpFullControl").setVisible(true);
        gotoAndStop("DeviceMove");
    } else if (mode.equals(1)) {
        child("runLeftbtn").setVisible(true);
        child("runRightbtn").setVisible(true);
        child("jumpBtnControl").setVisible(true);
        child("jumpFullControl").setVisible(false);
        child("jumpBtnControl")["jumpBtn"]["jumpBtnControl"].restart();
        child("runLeftbtn")["RunLeft"]["runLeftbtn"].restart();
        child("runRightbtn")["RunRight"]["runRightbtn"].restart();
    }
}

void GameControls::startSteering() {
    child("jumpFullControl")["jumpBtn"]["jumpFullControl"].restart();
    stage().accelerometerHandlers().add(anchor(), "onAccUpdate", [this](double x) { m_accX = x; });
    stage().tickHandlers().add(anchor(), "onMyEnterFrame", [this] { steer(); });
}

void GameControls::stopSteering() {
    stage().tickHandlers().remove(anchor(), "onMyEnterFrame");
}

void GameControls::steer() {
    // Without a reading the step is nothing and the run animation is the one to the right.
    const double tilt = m_accX.value_or(0);
    // A positive tilt moves the character left: a tilt of 0.2 gives a step of 8, taken off x.
    const double step = kTiltSpeed * tilt;
    const auto character = root()["playGame"]["player1"];
    character.setX(character.x() - step);
    // During a jump the position still changes, but the running animation is left alone.
    if (shell::GameState::of(root()).jumpRL().equals(0)) {
        character["player1Controller"].gotoAndPlay(tilt > kRunLeftTilt ? "moveLeft" : "moveRight");
    }
    // The step is applied first and tested afterwards; adding the same step returns the character
    // to its former x.
    if (character.hitTest(root()["wallRight"])) {
        character.setX(character.x() + step);
    }
    if (character.hitTest(root()["wallLeft"])) {
        character.setX(character.x() + step);
    }
}

}  // namespace bw::play

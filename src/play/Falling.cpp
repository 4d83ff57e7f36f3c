/*
 * Moves the character and decides how a level ends. Each pass adds gravity last, and a landing
 * earlier in the same pass lifts the character by the same amount, so a supported character stays
 * level while an unsupported one sinks. Contacts are tested afresh in each pass; the only state
 * carried between passes is the tick at which the character went out of sight. The results go out
 * as label jumps to the level, the controls and the controller.
 */
#include "play/Falling.h"

#include <array>

#include "objects/Land.h"
#include "runtime/Stage.h"
#include "shell/GameState.h"

namespace bw::play {

namespace {

/// The platforms every pass tests, in this order, whether the level has them or not.
constexpr std::array<const char*, 20> kPlatforms{
    "Land1_1", "Land1_2", "Land2_1", "Land2_2", "Land3_1",  "Land3_2", "Land4_1",
    "Land4_2", "Land5_1", "Land5_2", "Land6_1", "Land6_2",  "Land7_1", "Land7_2",
    "Land8_1", "Land8_2", "Land9_1", "Land9_2", "Land10_1", "Land10_2"};

}  // namespace

Falling::Falling(const runtime::ClipInit& init) : Clip(init) {
    for (int number = 1; number <= 4; ++number) {
        frame(number, [this] { pass(false); });
    }
    // The stop inside this pass is short-lived: the jump to frame 1 sets the clip playing again.
    frame(5, [this] {
        pass(true);
        gotoAndPlay(1);
    });
    frame(6, [this] { stop(); });
    frame(9, [this] { gotoAndPlay(1); });
}

void Falling::pass(bool stopBeforeGravity) {
    const auto level = root()["playGame"];
    const auto player = level["player1"];
    const auto feet = player["Player1Base"];
    const auto soundBox = player["Player1SoundB"];
    const auto wallButtom = root()["wallButtom"];
    const auto floor = level["floor1"];

    if (player.hitTest(root()["wallTop"])) {
        player.setY(player.y() + kTopWallPush);
    }

    if (player.hitTest(wallButtom) || lostBelowTheView(player)) {
        fail(level);
    }

    const auto ground = floor["Land0"];
    if (feet.hitTest(ground)) {
        land(ground);
    }
    if (ground.hitTest(wallButtom)) {
        ground.setX(kRetiredGroundX);
    }

    for (const char* name : kPlatforms) {
        // A platform the level's layout lacks counts as not overlapping: its tests are skipped.
        if (!floor.places(name)) {
            // Layouts differ in how many platforms they hold, so a gap in the names must not end
            // the loop.
            continue;
        }
        const auto platform = floor[name];
        // Touching the platform is not enough: the feet must also touch its landing area.
        if (feet.hitTest(platform) && feet.hitTest(platform["landHitArea"])) {
            platform.gotoAndPlay(objects::Land::kLandedFrame);
            land(platform);
        }
        if (platform.hitTest(wallButtom)) {
            platform.setX(kRetiredPlatformX);
        }
    }

    const auto finalLand = floor["finalLand"];
    if (soundBox.hitTest(finalLand["landHitArea"])) {
        // Offsets the gravity step at the end of this pass, as land() does for the other
        // platforms: 15 up here, 15 down there.
        player.setY(player.y() - kGravity);
        root()["gameButtons"]["jumpBtnControl"].setVisible(true);
        shell::GameState::of(root()).jump().setNumber(0);
        root()["levelUP"].gotoAndStop("endStop");
        level.gotoAndPlay("GameComplate");
        shell::GameState::of(root()).effects().gotoAndStop("sfxLandingSoundSoft");
        stop();
        player["player1Controller"].gotoAndPlay("levelComplate");
    }

    if (stopBeforeGravity) {
        stop();
    }
    player.setY(player.y() + kGravity);
}

// Measures one unbroken stretch out of sight: first seen below the line at tick 100, the character
// counts as lost from tick 130. A single pass with its top back at or above the line, or without a
// box, starts the count over.
bool Falling::lostBelowTheView(const runtime::Ref& player) {
    const auto box = player.bounds();
    if (!box || box->top <= kSightLine) {
        m_outOfSightSince.reset();
        return false;
    }
    const std::uint64_t now = stage().ticks();
    if (!m_outOfSightSince) {
        m_outOfSightSince = now;
    }
    return now - *m_outOfSightSince >= kOutOfSightTicks;
}

void Falling::fail(const runtime::Ref& level) {
    stop();
    root()["levelUP"]["levelUPMove"].stop();
    level.gotoAndPlay("GameOver");
}

// Runs once for each surface touched, so feet on two platforms in one pass are lifted by 30 and
// end that pass 15 higher.
void Falling::land(const runtime::Ref& platform) {
    const auto player = root()["playGame"]["player1"];
    player.setY(player.y() - kGravity);
    root()["gameButtons"]["jumpBtnControl"].setVisible(true);
    shell::GameState::of(root()).jump().setNumber(0);
    if (player["Player1SoundB"].hitTest(platform)) {
        shell::GameState::of(root()).effects().gotoAndStop("sfxLandingSoundSoft");
    }
}

}  // namespace bw::play

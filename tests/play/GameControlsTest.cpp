/*
 * Text put into ControllerSwitch picks a control mode, and these tests check which button groups,
 * tilt steering and hint animations that mode yields. A case writes the mode before the level is
 * entered, then ticks the controls clip from frame 1, which hides all the groups, to frame 4,
 * which sets up the mode. Running the clip again from frame 1 must give the same result without
 * the level's help. Expected flags are matched to groups by position alone.
 */
#include <array>

#include "support/ControlsFixture.h"

namespace bw::testing {
namespace {

// This order is a contract: shown(), hints() and the flag arrays in the case tables are all
// indexed by it, so a reordering here must be repeated in each of them.
constexpr std::array<const char*, 4> kGroups{"runLeftbtn", "runRightbtn", "jumpBtnControl",
                                             "jumpFullControl"};

class ControlsSetUpTest : public ControlsFixture {
protected:
    /// Which of the four groups are shown, in the order of kGroups.
    std::array<bool, 4> shown() {
        std::array<bool, 4> flags{};
        for (std::size_t i = 0; i < kGroups.size(); ++i) {
            flags[i] = controls()[kGroups[i]].visible();
        }
        return flags;
    }
};

// The mode is text read as a number: "1.0" acts as "1" and an empty text acts as "0", while "tilt"
// matches neither mode and leaves all groups hidden.
struct ModeCase {
    const char* name;
    const char* mode;
    std::array<bool, 4> shown;
    int restFrame;
    bool steers;
};

class ControlsModeTest : public ControlsSetUpTest,
                         public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ControlsModeTest, FrameFourSetsUpTheModeThatControllerSwitchChooses) {
    const auto& c = GetParam();
    tick(5);
    field("ControllerSwitch").setText(c.mode);
    stage().root()->gotoAndStop("Level_1");
    // Frame 1 hides all four, whatever the level's frame 1 showed.
    EXPECT_EQ(controls().currentFrame(), 1);
    EXPECT_EQ(shown(), (std::array<bool, 4>{}));
    // Three ticks lead from frame 1 to the set-up on frame 4. Tilt mode moves on to frame 5 within
    // the same tick, hence its different rest frame.
    tick(3);
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(controls().currentFrame(), c.restFrame);
    EXPECT_FALSE(controls().playing());

    // Set up again without the level's help, as resume does after showing the button groups.
    for (const char* group : kGroups) {
        // Showing every group first proves that frame 1 does the hiding itself, since otherwise
        // they would already be hidden in some modes.
        controls()[group].setVisible(true);
    }
    controls().gotoAndPlay(1);
    EXPECT_EQ(shown(), (std::array<bool, 4>{}));
    tick(2);
    EXPECT_EQ(shown(), (std::array<bool, 4>{})) << "frame 3";
    tick();
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(controls().currentFrame(), c.restFrame);
    EXPECT_FALSE(controls().playing());

    // Only tilt listens to the sensor: a reading of 0.5 moves the character from 240 to 220 in one
    // tick.
    m_platform.accelerometer().emit(0.5);
    tick();
    EXPECT_DOUBLE_EQ(player().x(), c.steers ? 220 : 240);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ControlsModeTest,
    ::testing::Values(ModeCase{"tilt", "0", {false, false, false, true}, 5, true},
                      ModeCase{"emptyIsTilt", "", {false, false, false, true}, 5, true},
                      ModeCase{"buttons", "1", {true, true, true, false}, 4, false},
                      ModeCase{"buttonsAsDecimal", "1.0", {true, true, true, false}, 4, false},
                      ModeCase{"neither", "2", {false, false, false, false}, 4, false},
                      ModeCase{"noNumber", "tilt", {false, false, false, false}, 4, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ControlsSetUpTest, EndDeviceMoveHidesAllFourGroups) {
    playLevel("1");
    controls().gotoAndStop("EndDeviceMove");
    EXPECT_EQ(shown(), (std::array<bool, 4>{}));
    EXPECT_FALSE(controls().playing());
}

struct HintCase {
    const char* name;
    const char* mode;
    std::array<bool, 4> restarted;  // the hints of runLeftbtn, runRightbtn, jumpBtnControl, full
};

class ControlHintTest : public ControlsSetUpTest, public ::testing::WithParamInterface<HintCase> {
protected:
    std::array<runtime::Ref, 4> hints() {
        return {find("gameButtons.runLeftbtn.RunLeft.runLeftbtn"),
                find("gameButtons.runRightbtn.RunRight.runRightbtn"),
                find("gameButtons.jumpBtnControl.jumpBtn.jumpBtnControl"),
                find("gameButtons.jumpFullControl.jumpBtn.jumpFullControl")};
    }
};

TEST_P(ControlHintTest, TheSetUpRestartsTheHintsOfTheModeFromFrameOne) {
    const auto& c = GetParam();
    playLevel(c.mode);
    // Long enough for every hint to play out and stop on frame 12, even in hidden groups, so a
    // later frame 1 can only come from a restart.
    tick(20);
    for (const auto& hint : hints()) {
        ASSERT_TRUE(hint);
        ASSERT_EQ(hint.currentFrame(), 12);
        ASSERT_FALSE(hint.playing());
    }
    controls().gotoAndPlay(1);
    tick(3);
    const auto all = hints();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The set-up happens in the last of the three ticks, so a restarted hint is still on frame
        // 1 and playing.
        EXPECT_EQ(all[i].currentFrame(), c.restarted[i] ? 1 : 12) << kGroups[i];
        EXPECT_EQ(all[i].playing(), c.restarted[i]) << kGroups[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ControlHintTest,
                         ::testing::Values(HintCase{"tilt", "0", {false, false, false, true}},
                                           HintCase{"buttons", "1", {true, true, true, false}},
                                           HintCase{"neither", "2", {false, false, false, false}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::testing

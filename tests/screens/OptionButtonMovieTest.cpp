/*
 * Tests that the two control-mode switches read `ControllerSwitch`, show the matching button and
 * write the new mode back on a click. The place is a parameter of the state and choice tests, so
 * both screens face the same expectations, and `onPause` marks where they differ. Those tests
 * bring the screen to rest with `showSwitch`, then compare clip frames, stored text and journalled
 * commands. The switch rests on frame 5 for tilt and on frame 10 for buttons.
 */
#include <functional>

#include "screens/MenuFixture.h"

namespace bw::testing {
namespace {

using runtime::InputEvent;

/// The two control-mode switches: on the main menu, and on the pause screen over a level.
struct SwitchPlace {
    const char* name;
    const char* path;
    // Picks the route in `showSwitch`, and tells the choice test whether to expect `gameButtons`
    // to restart.
    bool onPause;
};

constexpr SwitchPlace kMenuSwitch{"menu", "gameMenu.optionButton", false};
constexpr SwitchPlace kPauseSwitch{"pause", "GameResults.gamePause.controlSwitch", true};

class ControlSwitchFixture : public MenuFixture {
protected:
    runtime::Ref control(const SwitchPlace& place) { return find(place.path); }

    /// Shows the switch's screen with `ControllerSwitch` at `mode` and lets the switch rest.
    void showSwitch(const SwitchPlace& place, std::string_view mode) {
        // Either way the mode is stored before the switch decides its state: `playLevel` sets it
        // before entering the level, and the menu callback runs between start-up and the first
        // tick. Set any later, the switch would already have chosen from the old text.
        if (place.onPause) {
            startUp();
            playLevel("Level_3", mode);
            pause();
            // `pause()` ticks until the screen arms its buttons; these two extra ticks give the
            // switch time to rest as well.
            tick(2);
        } else {
            showMainMenu([&] { field("ControllerSwitch").setText(mode); });
        }
        // Drops the commands and sounds of getting here, so that the tests see just what their own
        // press causes.
        forget();
    }
};

struct StateCase {
    const char* name;
    const char* mode;
    int restsAt;

    friend void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }
};

class ControlSwitchStateTest
    : public ControlSwitchFixture,
      public ::testing::WithParamInterface<std::tuple<SwitchPlace, StateCase>> {};

TEST_P(ControlSwitchStateTest, ShowsButtonModeOnlyForOne) {
    const auto& [place, c] = GetParam();
    showSwitch(place, c.mode);
    const auto clip = control(place);
    EXPECT_EQ(clip.currentFrame(), c.restsAt);
    EXPECT_FALSE(clip.playing());
    const bool buttons = c.restsAt == 10;
    // The two buttons exclude each other: at rest on frame 10 `select2Btn` exists and `select1Btn`
    // does not, on frame 5 the reverse.
    EXPECT_EQ(static_cast<bool>(clip["select1Btn"]), !buttons);
    EXPECT_EQ(static_cast<bool>(clip["select2Btn"]), buttons);
    EXPECT_TRUE(
        clip[buttons ? "select2Btn" : "select1Btn"].get()->inputHandlers(InputEvent::Click).any());
}

// Two places by six modes give twelve tests. The text counts by its numeric value, so "1.0" rests
// on 10 like "1", while "2", "abc" and empty text all fall back to tilt on 5.
INSTANTIATE_TEST_SUITE_P(
    Modes, ControlSwitchStateTest,
    ::testing::Combine(::testing::Values(kMenuSwitch, kPauseSwitch),
                       ::testing::Values(StateCase{"tilt", "0", 5}, StateCase{"buttons", "1", 10},
                                         StateCase{"buttonsAsDecimal", "1.0", 10},
                                         StateCase{"two", "2", 5}, StateCase{"letters", "abc", 5},
                                         StateCase{"empty", "", 5})),
    [](const auto& test) {
        return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
    });

class ControlSwitchChoiceTest : public ControlSwitchFixture,
                                public ::testing::WithParamInterface<SwitchPlace> {};

TEST_P(ControlSwitchChoiceTest, ChoosingButtonModeStoresOneClicksAndSaves) {
    const SwitchPlace& place = GetParam();
    showSwitch(place, "0");
    // Taken before the click, as the check in the pause branch needs the earlier frame to prove a
    // restart.
    const int controlsBefore = find("gameButtons").currentFrame();
    click(std::string(place.path) + ".select1Btn");
    EXPECT_EQ(field("ControllerSwitch").text(), "1");
    EXPECT_EQ(commandsTo("myGameSound"), std::vector<std::string>{"sfClick"});
    EXPECT_EQ(commandsTo("mySavedData"), std::vector<std::string>{"reSaveSound"});
    // The click itself moves the switch to frame 6, without a tick; the four ticks below then
    // carry it from 6 to its rest on 10.
    EXPECT_EQ(control(place).currentFrame(), 6);
    EXPECT_TRUE(control(place).playing());
    if (place.onPause) {
        // The controls set themselves up afresh for the new mode.
        EXPECT_EQ(find("gameButtons").currentFrame(), 1);
        EXPECT_TRUE(find("gameButtons").playing());
        // Had the controls been on frame 1 already, finding them there after the click would prove
        // nothing.
        EXPECT_NE(controlsBefore, 1);
    }
    tick(4);
    EXPECT_EQ(control(place).currentFrame(), 10);
    EXPECT_FALSE(control(place).playing());
}

TEST_P(ControlSwitchChoiceTest, ChoosingTiltModeStoresZeroClicksAndSavesWithoutRestarts) {
    const SwitchPlace& place = GetParam();
    showSwitch(place, "1");
    const int controlsBefore = find("gameButtons").currentFrame();
    click(std::string(place.path) + ".select2Btn");
    EXPECT_EQ(field("ControllerSwitch").text(), "0");
    EXPECT_EQ(commandsTo("myGameSound"), std::vector<std::string>{"sfClick"});
    EXPECT_EQ(commandsTo("mySavedData"), std::vector<std::string>{"reSaveSound"});
    // Unlike the change to button mode, this one leaves the controls where they were, on the pause
    // screen too.
    EXPECT_EQ(find("gameButtons").currentFrame(), controlsBefore);
    // Back to frame 1, where the state is decided again.
    EXPECT_EQ(control(place).currentFrame(), 1);
    EXPECT_TRUE(control(place).playing());
    // Frame 1 to frame 5 is four steps; the ticks beyond that also show that the switch stays at
    // rest.
    tick(6);
    EXPECT_EQ(control(place).currentFrame(), 5);
    EXPECT_FALSE(control(place).playing());
    EXPECT_TRUE(control(place)["select1Btn"]);
    EXPECT_EQ(audio(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Places, ControlSwitchChoiceTest,
                         ::testing::Values(kMenuSwitch, kPauseSwitch),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ControlSwitchFixture, TheMenuSwitchDecidesOnFrame3AndThePauseSwitchOnFrame1) {
    startUp();
    // The menu switch is still on frame 1 here, so this text is in time for its decision. Two
    // ticks bring it to frame 3, which sends it on to 6 within the same tick.
    field("ControllerSwitch").setText("1");
    EXPECT_EQ(control(kMenuSwitch).currentFrame(), 1);
    tick(2);
    EXPECT_EQ(control(kMenuSwitch).currentFrame(), 6);
    playLevel("Level_3", "1");
    // Pressed directly because `pause()` would also tick; the switch must be on frame 6 with no
    // tick at all.
    press("GameResults.pauseButton.SelectBtn", InputEvent::Click);
    EXPECT_EQ(control(kPauseSwitch).currentFrame(), 6);
}

TEST_F(ControlSwitchFixture, TheSwitchesAnswerClicksOnly) {
    showSwitch(kMenuSwitch, "0");
    for (auto event : {InputEvent::MouseDown, InputEvent::MouseUp, InputEvent::TouchBegin}) {
        press("gameMenu.optionButton.select1Btn", event);
    }
    EXPECT_EQ(field("ControllerSwitch").text(), "0");
    EXPECT_EQ(control(kMenuSwitch).currentFrame(), 5);
}

}  // namespace
}  // namespace bw::testing

/*
 * Tests the menu's sound switch, which shows its state from `SoundLevels` and on a click rewrites
 * that text together with the two volume fields. `showSwitch` stores the text before the menu's
 * clips decide, then lets them rest and clears the records. Sound on rests on frame 5 with
 * `select1Btn`, sound off on frame 10 with `select2Btn`. The click tests read two separate
 * records: `audio()` for sound events and the command journal for labels sent to the sound and
 * save clips.
 */
#include "screens/MenuFixture.h"

namespace bw::testing {
namespace {

class SoundBtnMovieTest : public MenuFixture {
protected:
    runtime::Ref soundSwitch() { return find("gameMenu.soundButton"); }
    void showSwitch(std::string_view soundLevels) {
        showMainMenu([&] { field("SoundLevels").setText(soundLevels); });
    }
};

struct SoundStateCase {
    const char* name;
    const char* soundLevels;
    // Decides the expected frame, button and caption together, as these change as one.
    bool on;

    friend void PrintTo(const SoundStateCase& c, std::ostream* out) { *out << c.name; }
};

class SoundBtnMovieStateTest : public SoundBtnMovieTest,
                               public ::testing::WithParamInterface<SoundStateCase> {};

TEST_P(SoundBtnMovieStateTest, ShowsSoundOffOnlyForZero) {
    const SoundStateCase& c = GetParam();
    showSwitch(c.soundLevels);
    EXPECT_EQ(soundSwitch().currentFrame(), c.on ? 5 : 10);
    EXPECT_FALSE(soundSwitch().playing());
    EXPECT_EQ(static_cast<bool>(soundSwitch()["select1Btn"]), c.on);
    EXPECT_EQ(static_cast<bool>(soundSwitch()["select2Btn"]), !c.on);
    EXPECT_EQ(soundSwitch()[c.on ? "select1Btn" : "select2Btn"].get()->caption(),
              c.on ? "Sound: on" : "Sound: off");
}

// Off means a numeric value of zero, so "0.0" and empty text count as off, while "2" and even
// "loud" count as on.
INSTANTIATE_TEST_SUITE_P(Values, SoundBtnMovieStateTest,
                         ::testing::Values(SoundStateCase{"on", "1", true},
                                           SoundStateCase{"off", "0", false},
                                           SoundStateCase{"offAsDecimal", "0.0", false},
                                           SoundStateCase{"empty", "", false},
                                           SoundStateCase{"two", "2", true},
                                           SoundStateCase{"letters", "loud", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SoundBtnMovieTest, TurningTheSoundOffStoresZeroEverywhereAndStopsEverySound) {
    showSwitch("1");
    click("gameMenu.soundButton.select1Btn");
    EXPECT_EQ(field("SoundLevels").text(), "0");
    EXPECT_EQ(field("saveSoundFX").text(), "0");
    EXPECT_EQ(field("saveMusicFX").text(), "0");
    EXPECT_EQ(audio(), std::vector<std::string>{"stopall"});
    // Reading takes these commands out of the journal, so the check for an empty journal must come
    // after this line.
    EXPECT_EQ(commandsTo("mySavedData"), std::vector<std::string>{"reSaveSound"});
    // No click, no music.
    EXPECT_EQ(m_commands, std::vector<std::string>{});
    EXPECT_EQ(soundSwitch().currentFrame(), 6);
    // The click has already put the switch on frame 6; four ticks bring it to 10.
    tick(4);
    EXPECT_EQ(soundSwitch().currentFrame(), 10);
    EXPECT_FALSE(soundSwitch().playing());
}

TEST_F(SoundBtnMovieTest, TurningTheSoundOnStoresTheVolumesClicksAndStartsTheMenuMusic) {
    showSwitch("0");
    // Both volumes start from "0" so that the 0.6 and 0.4 below can only come from the click.
    field("saveSoundFX").setText("0");
    field("saveMusicFX").setText("0");
    click("gameMenu.soundButton.select2Btn");
    EXPECT_EQ(field("SoundLevels").text(), "1");
    EXPECT_EQ(field("saveSoundFX").text(), "0.6");
    EXPECT_EQ(field("saveMusicFX").text(), "0.4");
    // All sounds stop, then the menu music's timeline starts it again.
    const auto started = audio();
    // Ends the test here if nothing was recorded, because `front()` on an empty vector is
    // undefined.
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.front(), "stopall");
    // Matches just the start of the line, leaving whatever follows the sound's name open.
    EXPECT_NE(
        std::find_if(started.begin(), started.end(),
                     [](const std::string& line) { return line.starts_with("start IntroMusic "); }),
        started.end());
    EXPECT_EQ(commandsTo("myGameSound"), std::vector<std::string>{"sfClick"});
    EXPECT_EQ(commandsTo("allMusic"), std::vector<std::string>{"msxIntroMusic"});
    EXPECT_EQ(commandsTo("mySavedData"), std::vector<std::string>{"reSaveSound"});
    // Turning on goes back to frame 1, where turning off went to 6; four ticks then lead to the
    // rest on 5.
    EXPECT_EQ(soundSwitch().currentFrame(), 1);
    tick(4);
    EXPECT_EQ(soundSwitch().currentFrame(), 5);
    EXPECT_FALSE(soundSwitch().playing());
    EXPECT_TRUE(soundSwitch()["select1Btn"]);
}

TEST_F(SoundBtnMovieTest, OffAndOnAgainComesBackToTheOnState) {
    showSwitch("1");
    click("gameMenu.soundButton.select1Btn");
    // Each click needs the button of the state before it, so the switch must first come to rest: 6
    // to 10 after turning off, 1 to 5 after turning on.
    tick(4);
    click("gameMenu.soundButton.select2Btn");
    tick(4);
    click("gameMenu.soundButton.select1Btn");
    EXPECT_EQ(field("SoundLevels").text(), "0");
    // Nothing is taken from the journal between the clicks, so the three saves add up here, one
    // for each click.
    EXPECT_EQ(commandsTo("mySavedData"),
              (std::vector<std::string>{"reSaveSound", "reSaveSound", "reSaveSound"}));
}

}  // namespace
}  // namespace bw::testing

/*
 * Tests that the menu's play button picks its state from the progress counters `Levels`, `Levels2`
 * and `Levels3`, and that a press leads to the right place. Each case stores the counters before
 * the menu's clips decide, checks the resting frame and the button shown there, then clicks it. A
 * press either sends the root to a level, which removes the menu, or leaves the root on frame 5
 * with the menu on a given frame. Two further tests follow the world-3 page and a counter that
 * changes while the menu is at rest.
 */
#include "screens/MenuFixture.h"

namespace bw::testing {
namespace {

struct PlayCase {
    const char* name;
    const char* levels;
    const char* levels2;
    const char* levels3;
    int restsAt;
    bool showsLevelHint;
    const char* button;  ///< the button it shows; null when it shows none
    /// The root label the press starts, or for the world-3 state the menu's frame.
    const char* startsLevel;
    // Compared only when a button is pressed and `startsLevel` is null; the 0 in the other cases
    // is not read.
    int menuFrame;

    friend void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }
};

class PlayButtonTest : public MenuFixture, public ::testing::WithParamInterface<PlayCase> {
protected:
    runtime::Ref playButton() { return find("gameMenu.playButton"); }
};

TEST_P(PlayButtonTest, RestsInTheStateOfTheProgressAndLeadsOnFromIt) {
    const PlayCase& c = GetParam();
    showMainMenu([&] {
        field("Levels").setText(c.levels);
        field("Levels2").setText(c.levels2);
        field("Levels3").setText(c.levels3);
    });
    EXPECT_EQ(playButton().currentFrame(), c.restsAt);
    EXPECT_FALSE(playButton().playing());
    EXPECT_EQ(menuChild("myLevelBtn").visible(), c.showsLevelHint);
    for (const char* name : {"playBtn", "playBtn2", "playBtn3"}) {
        // The null check has to come first, since a `string_view` must not be built from a null
        // pointer.
        const bool shown = c.button && std::string_view(name) == c.button;
        const auto button = playButton()[name];
        EXPECT_EQ(static_cast<bool>(button), shown) << name;
        if (shown) {
            EXPECT_TRUE(button.get()->inputHandlers(runtime::InputEvent::Click).any()) << name;
        }
    }
    // The state on frame 15 has no button of its own, so there is nothing to press.
    if (!c.button) {
        return;
    }
    click(std::string("gameMenu.playButton.") + c.button);
    const auto sounds = audio();
    ASSERT_FALSE(sounds.empty());
    // Old sounds stop before anything new starts. A started level may add sounds of its own, so
    // the exact count is checked only when the menu stays.
    EXPECT_EQ(sounds.front(), "stopall");
    const auto* root = stage().root();
    if (c.startsLevel) {
        EXPECT_EQ(root->currentLabel(), c.startsLevel);
        EXPECT_FALSE(root->playing());
        EXPECT_FALSE(menu());
    } else {
        EXPECT_EQ(sounds.size(), 1U);
        EXPECT_EQ(root->currentFrame(), 5);
        EXPECT_EQ(menu().currentFrame(), c.menuFrame);
    }
}

// The furthest open world wins: with "1", "0", "1" the button rests on 20 although world 2 is
// closed. Within world 1 the counter names the level, so "7" leads to "Level_7". Empty or
// non-numeric `Levels` rests on 5 like a first start, but its press starts no level.
INSTANTIATE_TEST_SUITE_P(
    States, PlayButtonTest,
    ::testing::Values(PlayCase{"firstLevelOnly", "1", "0", "0", 5, false, "playBtn", "Level_1", 0},
                      PlayCase{"world1UnderWay", "7", "0", "0", 10, false, "playBtn2", "Level_7",
                               0},
                      PlayCase{"world1Done", "25", "0", "0", 10, false, "playBtn2", "Level_25", 0},
                      PlayCase{"world2Open", "25", "1", "0", 15, true, nullptr, nullptr, 0},
                      PlayCase{"world3Open", "25", "1", "1", 20, true, "playBtn3", nullptr, 21},
                      PlayCase{"onlyWorld3Open", "1", "0", "1", 20, true, "playBtn3", nullptr, 21},
                      PlayCase{"emptyCounters", "", "", "", 5, false, "playBtn", nullptr, 5},
                      PlayCase{"noNumber", "two", "0", "0", 5, false, "playBtn", nullptr, 5}),
    [](const auto& test) { return std::string(test.param.name); });

// Borrows `playButton()` for tests without a parameter, so they must not call `GetParam()`.
class PlayButtonWorld3Test : public PlayButtonTest {};

TEST_F(PlayButtonWorld3Test, TheWorld3StateOpensTheWorld3Page) {
    showMainMenu([&] { field("Levels3").setText("4"); });
    click("gameMenu.playButton.playBtn3");
    // The press puts the menu on frame 21, and three ticks take it to 24, where the page is built.
    // The counter 4 then gives "4 / 30" and shows buttons up to `selectBtn_4`.
    tick(kPageBuilds);
    EXPECT_EQ(menu().currentFrame(), 24);
    EXPECT_EQ(find("gameMenu.LevelScore.Score").text(), "4 / 30");
    EXPECT_TRUE(menuChild("selectBtn_4").visible());
    EXPECT_FALSE(menuChild("selectBtn_5").visible());
    click("gameMenu.selectBtn_4");
    EXPECT_EQ(stage().root()->currentLabel(), "Level3_4");
}

TEST_F(PlayButtonWorld3Test, ContinueMovesOnToTheWorld2StateOnceWorld2HasOpened) {
    showMainMenu([&] { field("Levels").setText("3"); });
    ASSERT_EQ(playButton().currentFrame(), 10);
    // Changed after the button has settled on frame 10, so only a press that reads the counter
    // again can notice it. It then starts no level and makes no sound, but moves on to 11 and
    // rests on 15.
    field("Levels2").setText("1");
    click("gameMenu.playButton.playBtn2");
    EXPECT_EQ(audio(), std::vector<std::string>{});
    EXPECT_EQ(find("root").currentFrame(), 5);
    EXPECT_EQ(playButton().currentFrame(), 11);
    EXPECT_TRUE(menuChild("myLevelBtn").visible());
    tick(10);
    EXPECT_EQ(playButton().currentFrame(), 15);
    EXPECT_FALSE(playButton().playing());
}

}  // namespace
}  // namespace bw::testing

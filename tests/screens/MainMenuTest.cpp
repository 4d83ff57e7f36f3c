/*
 * Checks the main menu, a single clip whose frames hold the menu, one page of 25 levels for each
 * of three worlds, and a coins page. Text fields drive it: a world's counter says how many levels
 * are open, and a field per level holds its best stars. The tests write these fields first, then
 * open a page or jump to a frame, let it build with tick() and read buttons, badges and texts.
 * Starting a level moves the root to that level's label and takes the menu away, whereas moving
 * between pages leaves the root on frame 5.
 */
#include <optional>

#include "screens/MenuFixture.h"

namespace bw::testing {
namespace {

using runtime::InputEvent;

// Indexed by the world's number, 1 to 3; the empty first entry keeps the index free of a
// subtraction. The same holds for the two tables below.
const char* const kCounters[] = {"", "Levels", "Levels2", "Levels3"};
// World 1 is spelled differently in the three tables: its counter is "Levels", its stars start
// with "Level1_" and its level labels with "Level_". One prefix cannot be derived from another.
const char* const kBestPrefixes[] = {"", "Level1_", "Level2_", "Level3_"};
const char* const kLevelPrefixes[] = {"", "Level_", "Level2_", "Level3_"};

class MainMenuTest : public MenuFixture {
protected:
    /// Shows the main menu with every world's counter at `counter` for `world` and the start
    /// texts elsewhere, and opens that world's page.
    void showPage(int world, std::string_view counter) {
        showMainMenu();
        // Set before the page opens, because the page's buttons and progress text are made from
        // the counter while it is built.
        field(kCounters[world]).setText(counter);
        openPage(world);
    }
};

TEST_F(MainMenuTest, RestsOnItsMainMenuWithTheLevelButtonArmed) {
    startUp();
    EXPECT_EQ(menu().currentFrame(), 1);
    // Frame 1 plus three ticks is frame 4, where the menu rests.
    tick(3);
    EXPECT_EQ(menu().currentFrame(), 4);
    EXPECT_FALSE(menu().playing());
    EXPECT_FALSE(menuChild("myLevelBtn").visible());
    click("gameMenu.LevelBtn");
    EXPECT_EQ(menu().currentFrame(), 8);  // "LevelSelect1" steps on to 8 at once
    EXPECT_TRUE(menu().playing());
    // The page runs from frame 8 to its rest on 11; kPageBuilds has to cover at least these three
    // frames.
    tick(kPageBuilds);
    EXPECT_EQ(menu().currentFrame(), 11);
    EXPECT_FALSE(menu().playing());
}

struct PageCase {
    const char* name;
    int world;
    const char* counter;
    int open;  ///< the levels shown open
    // Kept apart from the open count because the text repeats the counter as written, even where
    // it is not a number.
    const char* progress;

    friend void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }
};

class MainMenuPageTest : public MainMenuTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(MainMenuPageTest, ShowsTheOpenLevelsAndTheProgressText) {
    const PageCase& c = GetParam();
    showPage(c.world, c.counter);
    // The pages of worlds 1, 2 and 3 rest on frames 11, 17 and 24.
    EXPECT_EQ(menu().currentFrame(), c.world == 1 ? 11 : c.world == 2 ? 17 : 24);
    EXPECT_EQ(find("gameMenu.LevelScore.Score").text(), c.progress);
    for (int level = 1; level <= 25; ++level) {
        const bool open = level <= c.open;
        // World 1's first number is never hidden, nor its badge touched; no first level's badge
        // shows a star it has not earned.
        const bool firstOfWorld1 = c.world == 1 && level == 1;
        // With the counter at "7", buttons 1 to 7 are visible and 8 to 25 are hidden.
        EXPECT_EQ(menuChild(numbered("selectBtn_", level)).visible(), open) << level;
        EXPECT_EQ(menuChild(numbered("LevelNumb_", level)).visible(), open || firstOfWorld1)
            << level;
        const auto badge = menuChild(numbered("LevelStar_", level));
        EXPECT_TRUE(badge.visible()) << level;
        // No stars are set in this test, so an open level shows the no-star frame 6 and a locked
        // one stays on frame 1. Level 1 stays on frame 1 even when it is open.
        EXPECT_EQ(badge.currentFrame(), open && level != 1 ? 6 : 1) << level;
        EXPECT_FALSE(badge.playing()) << level;
    }
}

// The odd counters show that number and text are handled apart: " 07 " opens seven levels but is
// printed with its blanks, and "abc" or an empty text opens none and is still printed. The total
// stays at 30 although a page has 25 levels.
INSTANTIATE_TEST_SUITE_P(Counters, MainMenuPageTest,
                         ::testing::Values(PageCase{"world1Closed", 1, "0", 0, "0 / 30"},
                                           PageCase{"world1FirstLevel", 1, "1", 1, "1 / 30"},
                                           PageCase{"world1Seven", 1, "7", 7, "7 / 30"},
                                           PageCase{"world1All", 1, "25", 25, "25 / 30"},
                                           PageCase{"world1NoNumber", 1, "abc", 0, "abc / 30"},
                                           PageCase{"world1Spaced", 1, " 07 ", 7, " 07  / 30"},
                                           PageCase{"world2Closed", 2, "0", 0, "0 / 30"},
                                           PageCase{"world2FirstLevel", 2, "1", 1, "1 / 30"},
                                           PageCase{"world2Seven", 2, "7", 7, "7 / 30"},
                                           PageCase{"world3All", 3, "25", 25, "25 / 30"},
                                           PageCase{"world3Empty", 3, "", 0, " / 30"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MainMenuTest, TheWorld2PageHidesItsHardGroupAndItsNextButtonAndTheOthersDoNot) {
    showPage(2, "1");
    EXPECT_FALSE(menuChild("hardGrp").visible());
    EXPECT_FALSE(menuChild("selectNext2").visible());
    EXPECT_TRUE(menuChild("selectBack2").visible());
    click("gameMenu.selectBtn_1");
    // The same button name is used on each world's page, so the label has to carry world 2's own
    // prefix.
    EXPECT_EQ(find("root").get()->asClip()->currentLabel(), "Level2_1");
}

// The third world's counter alone decides whether world 2's page offers the step onward.
struct WorldThreeCase {
    const char* name;
    const char* levels3;
    bool offered;

    friend void PrintTo(const WorldThreeCase& c, std::ostream* out) { *out << c.name; }
};

class WorldThreeStepTest : public MainMenuTest,
                           public ::testing::WithParamInterface<WorldThreeCase> {};

TEST_P(WorldThreeStepTest, TheWorld2PageLeadsOnToWorld3OnceItIsOpen) {
    const WorldThreeCase& c = GetParam();
    showMainMenu();
    // World 2 is complete in every case, so that its own counter cannot be what keeps the button
    // hidden.
    field("Levels2").setText("25");
    field("Levels3").setText(c.levels3);
    openPage(2);
    EXPECT_EQ(menuChild("selectNext2").visible(), c.offered);
    // Clicked even when hidden: the menu must then stay on world 2's frame 17 instead of reaching
    // 24.
    click("gameMenu.selectNext2");
    tick(kPageBuilds);
    EXPECT_EQ(menu().currentFrame(), c.offered ? 24 : 17);
    EXPECT_FALSE(menu().playing());
    if (c.offered) {
        // The counter's text is carried over as it stands, so "1.0" reads "1.0 / 30" while still
        // opening level 1.
        EXPECT_EQ(find("gameMenu.LevelScore.Score").text(), std::string(c.levels3) + " / 30");
        EXPECT_TRUE(menuChild("selectBtn_1").visible());
        click("gameMenu.selectBtn_1");
        EXPECT_EQ(stage().root()->currentLabel(), "Level3_1");
    }
}

// Whatever reads as a number of at least 1 opens the way here, "1.0" included; an empty text and a
// word do not.
INSTANTIATE_TEST_SUITE_P(Levels3, WorldThreeStepTest,
                         ::testing::Values(WorldThreeCase{"closed", "0", false},
                                           WorldThreeCase{"empty", "", false},
                                           WorldThreeCase{"noNumber", "one", false},
                                           WorldThreeCase{"firstLevel", "1", true},
                                           WorldThreeCase{"decimal", "1.0", true},
                                           WorldThreeCase{"further", "12", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MainMenuTest, TheWorld3PageLeavesTheHardGroupShown) {
    showPage(3, "1");
    EXPECT_TRUE(menuChild("hardGrp").visible());
    // Going back matters because the group was visible a moment ago: world 2's page has to hide it
    // again, not rely on finding it hidden.
    click("gameMenu.selectBack3");
    tick(kPageBuilds);
    EXPECT_EQ(menu().currentFrame(), 17);
    EXPECT_FALSE(menuChild("hardGrp").visible());
}

// The counter decides whether the level is open and the best value how many stars it has; the
// frame follows from both.
struct BadgeCase {
    const char* name;
    int world;
    int level;
    const char* counter;
    const char* best;
    int frame;

    friend void PrintTo(const BadgeCase& c, std::ostream* out) { *out << c.name; }
};

class MainMenuBadgeTest : public MainMenuTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(MainMenuBadgeTest, StopsAtTheFrameOfTheBestStars) {
    const BadgeCase& c = GetParam();
    showMainMenu();
    // For world 1 and level 7 this is the field "Level1_7". Stars and counter both have to be in
    // place before the page is built.
    field(numbered(kBestPrefixes[c.world], c.level)).setText(c.best);
    field(kCounters[c.world]).setText(c.counter);
    openPage(c.world);
    const auto badge = menuChild(numbered("LevelStar_", c.level));
    EXPECT_EQ(badge.currentFrame(), c.frame);
    EXPECT_FALSE(badge.playing());
    // Resting, it stays there.
    tick(20);
    EXPECT_EQ(badge.currentFrame(), c.frame);
}

// For level 1 the frames are 1 for no stars and 6, 7, 8 for one to three. Other levels sit one
// frame higher, 7, 8, 9, with 6 for an open level without stars and 1 for a locked one. Earned
// stars win over the lock, so a locked level with three still shows 9. A value of 4 counts as none
// and gives 6, and "3.0" counts as 3.
INSTANTIATE_TEST_SUITE_P(
    Stars, MainMenuBadgeTest,
    ::testing::Values(
        BadgeCase{"firstNone", 1, 1, "5", "0", 1}, BadgeCase{"firstOne", 1, 1, "5", "1", 6},
        BadgeCase{"firstTwo", 1, 1, "5", "2", 7}, BadgeCase{"firstThree", 1, 1, "5", "3", 8},
        BadgeCase{"firstNoNumber", 1, 1, "5", "three", 1},
        BadgeCase{"firstOfClosedWorld1", 1, 1, "0", "3", 8},
        BadgeCase{"openNone", 1, 7, "9", "0", 6}, BadgeCase{"openOne", 1, 7, "9", "1", 7},
        BadgeCase{"openTwo", 1, 7, "9", "2", 8}, BadgeCase{"openThree", 1, 7, "9", "3", 9},
        BadgeCase{"openThreeAsDecimal", 1, 7, "9", "3.0", 9},
        BadgeCase{"openAboveThree", 1, 7, "9", "4", 6}, BadgeCase{"lockedNone", 1, 7, "6", "0", 1},
        BadgeCase{"lockedThree", 1, 7, "6", "3", 9}, BadgeCase{"lastOfWorld1", 1, 25, "25", "2", 8},
        BadgeCase{"world2FirstOpenNone", 2, 1, "1", "0", 1},
        BadgeCase{"world2FirstTwo", 2, 1, "1", "2", 7},
        BadgeCase{"world2FirstLocked", 2, 1, "0", "0", 1},
        BadgeCase{"world3OpenOne", 3, 12, "12", "1", 7},
        BadgeCase{"world3LockedTwo", 3, 12, "11", "2", 8}),
    [](const auto& test) { return std::string(test.param.name); });

// Carries no name of its own; the test's name is put together from the two numbers.
struct LevelButtonCase {
    int world;
    int level;

    friend void PrintTo(const LevelButtonCase& c, std::ostream* out) {
        *out << c.world << "_" << c.level;
    }
};

class MainMenuLevelButtonTest : public MainMenuTest,
                                public ::testing::WithParamInterface<LevelButtonCase> {};

TEST_P(MainMenuLevelButtonTest, StartsItsOwnWorldsLevelOnly) {
    const LevelButtonCase& c = GetParam();
    showMainMenu();
    // All levels of all worlds are opened, so that each button clicked below is visible.
    for (const char* counter : {"Levels", "Levels2", "Levels3"}) {
        field(counter).setText("25");
    }
    // Every page that has been shown before armed buttons of the same names.
    for (int world = 1; world <= 3; ++world) {
        openPage(world);
    }
    // The wanted page is opened last. If handlers from the other pages were still attached to a
    // button of the same name, the click could start another world's level.
    openPage(c.world);
    click("gameMenu." + numbered("selectBtn_", c.level));
    const auto* root = stage().root();
    EXPECT_EQ(root->currentLabel(), numbered(kLevelPrefixes[c.world], c.level));
    // The root has to stand still on the level's label; if it played on, it would run into the
    // following level.
    EXPECT_FALSE(root->playing());
    EXPECT_FALSE(menu());
}

INSTANTIATE_TEST_SUITE_P(Levels, MainMenuLevelButtonTest,
                         ::testing::Values(LevelButtonCase{1, 1}, LevelButtonCase{1, 13},
                                           LevelButtonCase{1, 25}, LevelButtonCase{2, 1},
                                           LevelButtonCase{2, 3}, LevelButtonCase{2, 25},
                                           LevelButtonCase{3, 1}, LevelButtonCase{3, 22},
                                           LevelButtonCase{3, 25}),
                         [](const auto& test) {
                             return "world" + std::to_string(test.param.world) + "Level" +
                                    std::to_string(test.param.level);
                         });

// With three levels open, button 4 is the first hidden one and 25 the last, and both must leave
// root and menu where they were. The click on 3 then shows that the page itself still reacts.
TEST_F(MainMenuTest, AHiddenLevelButtonCannotBeClicked) {
    showPage(1, "3");
    click("gameMenu.selectBtn_4");
    click("gameMenu.selectBtn_25");
    EXPECT_EQ(find("root").currentFrame(), 5);
    EXPECT_EQ(menu().currentFrame(), 11);
    click("gameMenu.selectBtn_3");
    EXPECT_EQ(stage().root()->currentLabel(), "Level_3");
}

TEST_F(MainMenuTest, LevelButtonsAnswerClicksOnly) {
    showPage(1, "3");
    for (auto event : {InputEvent::MouseDown, InputEvent::MouseUp, InputEvent::TouchBegin,
                       InputEvent::TouchEnd}) {
        // A whole press without its click, by mouse and by finger, must not start the level.
        press("gameMenu.selectBtn_2", event);
    }
    EXPECT_EQ(find("root").currentFrame(), 5);
}

// Holds two frames because a button may send the menu to a frame that still has to build up before
// it rests.
struct StepCase {
    const char* name;
    int world;  ///< the page it is pressed on; 0 for the coins page
    const char* button;
    int frame;  ///< the menu's frame right after the press
    bool playing;
    int restsAt;  ///< the frame it comes to rest on

    friend void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }
};

class MainMenuStepTest : public MainMenuTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MainMenuStepTest, LeadsToItsPage) {
    const StepCase& c = GetParam();
    showMainMenu();
    if (c.world == 0) {
        click("gameMenu.coinsBtn");
        // The coins page starts on frame 26, and four ticks bring it to its rest on 30.
        tick(4);
    } else {
        openPage(c.world);
    }
    click(std::string("gameMenu.") + c.button);
    EXPECT_EQ(menu().currentFrame(), c.frame);
    EXPECT_EQ(menu().playing(), c.playing);
    tick(kPageBuilds);
    EXPECT_EQ(menu().currentFrame(), c.restsAt);
    EXPECT_FALSE(menu().playing());
    // Moving between pages must not move the root, which would mean that a level had been started.
    EXPECT_EQ(find("root").currentFrame(), 5);
}

// Two ways back to the menu differ: world 1's button goes straight to the rest frame 4, while the
// coins page goes to frame 1 and plays up to 4. The other steps enter a page on its building
// frames, 8 or 14, and rest three frames later.
INSTANTIATE_TEST_SUITE_P(
    Navigation, MainMenuStepTest,
    ::testing::Values(StepCase{"world1BackToTheMenu", 1, "selectBack1", 4, false, 4},
                      StepCase{"world1OnToWorld2", 1, "selectNext1", 14, true, 17},
                      StepCase{"world2BackToWorld1", 2, "selectBack2", 8, true, 11},
                      StepCase{"world3BackToWorld2", 3, "selectBack3", 14, true, 17},
                      StepCase{"coinsBackToTheMenu", 0, "selectReturn", 1, true, 4}),
    [](const auto& test) { return std::string(test.param.name); });

struct ContinueCase {
    const char* name;
    int world;
    const char* counter;
    // Optional, since 0 is itself one of the counters tried and an empty value states plainly that
    // no level starts.
    std::optional<int> level;  ///< the level started; none when nothing happens

    friend void PrintTo(const ContinueCase& c, std::ostream* out) { *out << c.name; }
};

class MainMenuContinueTest : public MainMenuTest,
                             public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(MainMenuContinueTest, StartsTheLevelOfTheCounter) {
    const ContinueCase& c = GetParam();
    showMainMenu();
    field(kCounters[c.world]).setText(c.counter);
    // These frames come directly after the rest frames 4, 17 and 24. They start the level that the
    // counter names as soon as they are entered, without a page being shown.
    const int step = c.world == 1 ? 5 : c.world == 2 ? 18 : 25;
    menu().gotoAndStop(step);
    const auto* root = stage().root();
    if (c.level) {
        EXPECT_EQ(root->currentLabel(), numbered(kLevelPrefixes[c.world], *c.level));
        EXPECT_FALSE(root->playing());
        // The menu belongs to the root frame that was left, so it is gone once a level has begun.
        EXPECT_FALSE(menu());
    } else {
        EXPECT_EQ(root->currentFrame(), 5);
        // With no matching level the menu just stays on the frame it was sent to, and the ticks
        // below show that nothing follows later.
        EXPECT_EQ(menu().currentFrame(), step);
        EXPECT_FALSE(menu().playing());
        tick(5);
        EXPECT_EQ(menu().currentFrame(), step);
    }
}

// Only a value equal to a level from 1 to 25 starts something: "7.0" is 7 and gives "Level_7",
// while "7.5", "0", "26" and a word match none. World 3 is tried on each of its last four levels.
INSTANTIATE_TEST_SUITE_P(
    Counters, MainMenuContinueTest,
    ::testing::Values(
        ContinueCase{"world1First", 1, "1", 1}, ContinueCase{"world1Seventh", 1, "7", 7},
        ContinueCase{"world1Last", 1, "25", 25}, ContinueCase{"world1Decimal", 1, "7.0", 7},
        ContinueCase{"world1Closed", 1, "0", std::nullopt},
        ContinueCase{"world1AboveTheLast", 1, "26", std::nullopt},
        ContinueCase{"world1NoNumber", 1, "seven", std::nullopt},
        ContinueCase{"world1Fraction", 1, "7.5", std::nullopt},
        ContinueCase{"world2First", 2, "1", 1}, ContinueCase{"world2Closed", 2, "0", std::nullopt},
        ContinueCase{"world3At22", 3, "22", 22}, ContinueCase{"world3At23", 3, "23", 23},
        ContinueCase{"world3At24", 3, "24", 24}, ContinueCase{"world3At25", 3, "25", 25},
        ContinueCase{"world3Closed", 3, "0", std::nullopt},
        ContinueCase{"world3AboveTheLast", 3, "26", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MainMenuTest, TheCoinsPageShowsTheTotalAndSendsTheMoneySoundOnce) {
    showMainMenu();
    // Has to be set before the click, as the total is already on the page's first frame.
    field("inGameScore").setText("42");
    click("gameMenu.coinsBtn");
    EXPECT_EQ(menu().currentFrame(), 26);
    EXPECT_EQ(menuChild("totalGameScore").text(), "42");
    // Four ticks would reach frame 30; the extra ones would reveal a second sound command or a
    // page that does not stop.
    tick(10);
    EXPECT_EQ(menu().currentFrame(), 30);
    EXPECT_FALSE(menu().playing());
    EXPECT_EQ(commandsTo("gameEffects"), std::vector<std::string>{"sfxSendMoney"});
    // The sound goes out as a command to the effects clip, so nothing appears in the platform's
    // own audio record.
    EXPECT_EQ(audio(), std::vector<std::string>{});
}

TEST_F(MainMenuTest, TheBuyButtonsDoNothing) {
    showMainMenu();
    click("gameMenu.coinsBtn");
    tick(4);
    // Opening the page has already sent the money sound; without this the check for no commands
    // would fail.
    forget();
    for (int number = 1; number <= 4; ++number) {
        const auto button = menuChild(numbered("BUYBTN", number));
        ASSERT_TRUE(button);
        // Shows that a click handler is attached, so the unchanged state below means that the
        // handler has no effect, not that the click went nowhere.
        EXPECT_TRUE(button.get()->inputHandlers(InputEvent::Click).any());
        click(button.get()->path());
    }
    EXPECT_EQ(menu().currentFrame(), 30);
    EXPECT_FALSE(menu().playing());
    EXPECT_EQ(find("root").currentFrame(), 5);
    // Reads the whole record instead of asking for one target, so a command to any clip would be
    // noticed.
    EXPECT_EQ(m_commands, std::vector<std::string>{});
    EXPECT_EQ(audio(), std::vector<std::string>{});
}

}  // namespace
}  // namespace bw::testing

/*
 * Tests the view of the player's progress that `GameState` gives over the text fields of the
 * store. The tests write texts into fields, call the view and read the same fields back, so the
 * store is the only state shared between the two. Each test ticks the game once before it asks for
 * the view. The parameterised suites cover the two rules that guard progress: when the next level
 * opens and when a new star count replaces the old.
 */
#include "shell/GameState.h"

#include "support/GameFixture.h"

namespace bw::testing {
namespace {

class GameStateTest : public GameFixture {
protected:
    [[nodiscard]] shell::GameState state() { return shell::GameState::of(find("root")); }
};

TEST_F(GameStateTest, NamesTheFieldsTheStoreHolds) {
    tick();
    // `this->` is needed because the new variable hides the method of the same name within its own
    // initialiser.
    const auto state = this->state();
    ASSERT_TRUE(state);
    EXPECT_EQ(state.levels(1), field("Levels"));
    EXPECT_EQ(state.levels(3), field("Levels3"));
    // World and level make up the field name, so (2, 25) is `Level2_25`; the counter of world 1 is
    // plain `Levels`, without a number.
    EXPECT_EQ(state.bestStars(2, 25), field("Level2_25"));
    EXPECT_EQ(state.bestStars(3, 30), field("Level3_30"));
    EXPECT_EQ(state.stopAll(), field("stopAll1"));
    EXPECT_EQ(state.controllerSwitch(), field("ControllerSwitch"));
    EXPECT_EQ(state.music(), find("PlayerInfoHolder.myGameSound.allMusic"));
    EXPECT_EQ(state.saveStore(), find("PlayerInfoHolder.mySavedData"));
}

TEST_F(GameStateTest, PlacesOutsideTheWorldsNameNoField) {
    tick();
    const auto state = this->state();
    // Worlds run from 1 to 3 and level slots from 1 to 30; the values just outside give an empty
    // reference, which tests as false.
    EXPECT_FALSE(state.levels(0));
    EXPECT_FALSE(state.levels(4));
    EXPECT_FALSE(state.bestStars(1, 0));
    EXPECT_FALSE(state.bestStars(1, 31));
    EXPECT_FALSE(state.bestStars(4, 1));
    state.openWorld(4);  // the last world's completion opens nothing, and nothing breaks
    EXPECT_EQ(field("Levels3").text(), "0");
}

struct ProgressCase {
    const char* name;
    const char* counter;  ///< the text of world 2's counter before
    int completed;        ///< the level of world 2 completed
    const char* after;    ///< the counter's text after
};

class GameStateProgressTest : public GameStateTest,
                              public ::testing::WithParamInterface<ProgressCase> {};

// The counter moves only when the completed level equals it as a number: 4 after level 4 gives 5,
// and `4.0` counts as 4 and is rewritten as `5`. Replaying level 3 with the counter at 9 leaves 9,
// and a text that is no number stays as it is.
TEST_P(GameStateProgressTest, UnlocksTheNextLevelOnlyFromTheHighestOpen) {
    tick();
    field("Levels2").setText(GetParam().counter);
    state().unlockAfter(2, GetParam().completed);
    EXPECT_EQ(field("Levels2").text(), GetParam().after);
    EXPECT_EQ(field("Levels").text(), "1") << "another world's counter";
}

INSTANTIATE_TEST_SUITE_P(Cases, GameStateProgressTest,
                         ::testing::Values(ProgressCase{"highestOpen", "4", 4, "5"},
                                           ProgressCase{"replayedEarlier", "9", 3, "9"},
                                           ProgressCase{"savedAsDecimal", "4.0", 4, "5"},
                                           ProgressCase{"damagedText", "x", 1, "x"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameStateTest, OpensAClosedWorldOnce) {
    tick();
    state().openWorld(3);
    EXPECT_EQ(field("Levels3").text(), "1");
    field("Levels3").setText("7");
    // Opening a world again must not put its counter back to 1, or the player would lose the
    // levels already opened there.
    state().openWorld(3);
    EXPECT_EQ(field("Levels3").text(), "7");
}

struct BestCase {
    const char* name;
    const char* best;
    const char* stars;
    bool kept;
    const char* after;
};

class GameStateBestTest : public GameStateTest, public ::testing::WithParamInterface<BestCase> {};

// Equal counts are kept too, and the result is then true. Comparing as texts lets `0` fill an
// empty slot, since an empty text sorts before any other; for single digits the order is the same
// as for numbers.
TEST_P(GameStateBestTest, KeepsStarsNoFewerThanTheBestAsTexts) {
    tick();
    field("Level3_7").setText(GetParam().best);
    field("starsPoints").setText(GetParam().stars);
    EXPECT_EQ(state().keepBest(3, 7), GetParam().kept);
    EXPECT_EQ(field("Level3_7").text(), GetParam().after);
    EXPECT_EQ(field("Level1_7").text(), "0") << "world 1's slot of the same number";
}

INSTANTIATE_TEST_SUITE_P(Cases, GameStateBestTest,
                         ::testing::Values(BestCase{"more", "1", "3", true, "3"},
                                           BestCase{"same", "2", "2", true, "2"},
                                           BestCase{"fewer", "3", "1", false, "3"},
                                           BestCase{"emptySlot", "", "0", true, "0"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::testing

/*
 * Checks how a results screen reveals its star rating once a level is completed. Each case writes
 * a star text into the store, sends the level to its completed ending and ticks forty times,
 * noting which sounds are asked of `myGameSound` and on which tick. The noted sounds, the frame
 * the rating rests on and the store's marker are then compared with the case. The star text is in
 * place before the ending plays, and ticks are counted from that point.
 */
#include "screens/ResultsFixture.h"

namespace bw::testing {
namespace {

struct RatingCase {
    const char* name;
    const char* level;
    const char* screen;
    // A text, not a number: `3.0` rates like `3`, `many` like `0`, and `4` gets the sounds and the
    // rest frame of two stars.
    const char* stars;
    /// "tick label" for each sound, counted from the completion.
    std::vector<std::string> sounds;
    int rest;
    const char* marker;  ///< the store's `coinSound` where the rating rests

    friend void PrintTo(const RatingCase& c, std::ostream* out) { *out << c.name; }
};

class StarsTest : public ResultsFixture, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(StarsTest, RevealsTheStarsOneByOneWithTheirSounds) {
    const auto& c = GetParam();
    startUp();
    field("Levels").setText("25");
    playLevel(c.level);
    field("starsPoints").setText(c.stars);
    find("playGame").gotoAndPlay("GameComplate");
    const auto rating = find(std::string("GameResults.") + c.screen + ".starScore");
    // This is a clip inside the rating; the store's field of the same name is a separate object,
    // read through `field`.
    const auto countUp = rating["coinSound"];
    EXPECT_EQ(field("coinSound").text(), "0");
    forget();
    std::vector<std::string> sounds;
    // The last expected sound falls on tick 27, so the ticks after it would expose a late or extra
    // one.
    for (int ticks = 1; ticks <= 40; ++ticks) {
        tick();
        for (const auto& label : commandsTo("myGameSound")) {
            sounds.push_back(std::to_string(ticks) + " " + label);
        }
        if (ticks == 9) {
            // The count-up starts with the rating, whatever the stars.
            EXPECT_EQ(countUp.currentFrame(), 6);
            EXPECT_TRUE(countUp.playing());
        }
        // The marker must hold `0` until the tick of the first sound; after that only its resting
        // value is checked.
        if (ticks < 9) {
            EXPECT_EQ(field("coinSound").text(), "0");
        }
    }
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(rating.currentFrame(), c.rest);
    EXPECT_FALSE(rating.playing());
    EXPECT_EQ(field("coinSound").text(), c.marker);
}

INSTANTIATE_TEST_SUITE_P(
    Stars, StarsTest,
    ::testing::Values(
        RatingCase{"none", "Level_3", "levelComplated", "0", {"9 sfxFailedPoints"}, 10, "1"},
        RatingCase{"one", "Level_3", "levelComplated", "1", {"9 sfxWin2"}, 20, "1"},
        RatingCase{
            "two", "Level_3", "levelComplated", "2", {"9 sfxWin2", "18 sfxComplete"}, 30, "0"},
        RatingCase{"three",
                   "Level_3",
                   "levelComplated",
                   "3",
                   {"9 sfxWin2", "18 sfxComplete", "27 sfxWin3"},
                   35,
                   "1"},
        RatingCase{"fourStopsAfterTwo",
                   "Level_3",
                   "levelComplated",
                   "4",
                   {"9 sfxWin2", "18 sfxComplete"},
                   30,
                   "0"},
        RatingCase{"threeAsDecimalText",
                   "Level_3",
                   "levelComplated",
                   "3.0",
                   {"9 sfxWin2", "18 sfxComplete", "27 sfxWin3"},
                   35,
                   "1"},
        RatingCase{"noNumber", "Level_3", "levelComplated", "many", {"9 sfxFailedPoints"}, 10, "1"},
        RatingCase{"worldCompleted",
                   "Level_25",
                   "levelComplated25",
                   "3",
                   {"9 sfxWin2", "18 sfxComplete", "27 sfxWin3"},
                   35,
                   "1"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::testing

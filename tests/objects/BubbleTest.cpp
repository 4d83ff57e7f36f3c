/*
 * Runs one bubble symbol per case through its burst and checks which of the three counters change,
 * and on which tick. The setup puts the bubble over the character, lets it settle and only then
 * writes the case's starting texts. The test starts the burst itself by sending the bubble to
 * frame 6, then compares the counters just before frame 20, on it and well after it.
 */
#include <ostream>
#include <string>

#include "objects/ObjectFixture.h"

namespace bw::objects::testing {
namespace {

/// The three counters a bubble may raise, as texts.
struct Counters {
    std::string inGameScore;
    std::string coins;  ///< `Score.Score`
    std::string starsPoints;

    // Compares texts, not values, so "3" and "3.0" would differ and "NaN" equals itself.
    bool operator==(const Counters&) const = default;
};

struct BubbleCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    const char* symbol;
    Counters before;
    Counters after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Counters.
void PrintTo(const Counters& counters, std::ostream* out) {
    *out << "{inGameScore " << counters.inGameScore << ", Score " << counters.coins
         << ", starsPoints " << counters.starsPoints << "}";
}

/// A bubble of the case's symbol in the level, over the standing character.
class BubbleTest : public ObjectFixture, public ::testing::WithParamInterface<BubbleCase> {
protected:
    void SetUp() override {
        build(690, "", placed("bubble", GetParam().symbol, kPlayerX, 680));
        // The clips exist only from the first tick on, so the counters can't be written earlier.
        tick(5);
        field("inGameScore").setText(GetParam().before.inGameScore);
        find("Score.Score").setText(GetParam().before.coins);
        field("starsPoints").setText(GetParam().before.starsPoints);
    }

    runtime::Ref bubble() { return object("bubble"); }
    Counters counters() {
        // Filled by position: the order must match the fields of Counters.
        return {field("inGameScore").text(), find("Score.Score").text(),
                field("starsPoints").text()};
    }
};

TEST_P(BubbleTest, BurstCountsOnceFourteenTicksAfterItStarts) {
    EXPECT_EQ(bubble().currentFrame(), 5);
    EXPECT_FALSE(bubble().playing());
    EXPECT_TRUE(player().hitTest(bubble()));

    bubble().gotoAndPlay(6);  // as its pusher does on a touch
    // 6 + 13 = 19, the last frame before the count.
    tick(13);
    EXPECT_EQ(bubble().currentFrame(), 19);
    EXPECT_EQ(counters(), GetParam().before);
    EXPECT_TRUE(player().hitTest(bubble()));

    tick();
    EXPECT_EQ(bubble().currentFrame(), 20);
    EXPECT_FALSE(bubble().playing());
    EXPECT_EQ(counters(), GetParam().after);
    EXPECT_FALSE(player().hitTest(bubble()));  // a counted bubble has no area left

    // Enough further ticks to expose a burst that looped and counted twice.
    tick(25);
    EXPECT_EQ(bubble().currentFrame(), 20);
    EXPECT_EQ(counters(), GetParam().after);
}

// Stars and the game's total take the whole-number increment, the coin counter the plain one.
INSTANTIATE_TEST_SUITE_P(
    Bubbles, BubbleTest,
    ::testing::Values(
        BubbleCase{"blueCoin", "ArrowBubbleCoinBlue", {"7", "7", "0"}, {"8", "8", "0"}},
        BubbleCase{"redStar", "ArrowBubbleCoinRed", {"7", "7", "2"}, {"7", "7", "3"}},
        BubbleCase{"fadeRedCoin", "ArrowBubbleFadeRed", {"7", "7", "0"}, {"7", "8", "0"}},
        BubbleCase{
            "blueOnNoNumbers", "ArrowBubbleCoinBlue", {"abc", "abc", "abc"}, {"1", "NaN", "abc"}},
        BubbleCase{
            "blueOnAFraction", "ArrowBubbleCoinBlue", {"2.7", "2.5", "0"}, {"3", "3.5", "0"}},
        BubbleCase{
            "redOnNoNumber", "ArrowBubbleCoinRed", {"abc", "abc", "abc"}, {"abc", "abc", "1"}},
        BubbleCase{"fadeRedOnNoNumber",
                   "ArrowBubbleFadeRed",
                   {"abc", "abc", "abc"},
                   {"abc", "NaN", "abc"}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace bw::objects::testing

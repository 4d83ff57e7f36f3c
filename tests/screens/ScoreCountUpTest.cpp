#include "runtime/Value.h"
#include "screens/ResultsFixture.h"

namespace bw::testing {
namespace {

struct CountCase {
    const char* coins;
    /// `textScore` at the end of each tick from the rating's start on, with a coin sound in
    /// every tick but perhaps the last.
    std::vector<std::string> counted;
    bool coinOnLastTick;

    friend void PrintTo(const CountCase& c, std::ostream* out) { *out << "coins " << c.coins; }
};

class ScoreCountUpTest : public ResultsFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ScoreCountUpTest, CountsThreePointsATickUpToTheUnroundedResultScore) {
    startUp();
    playLevel("Level_3");
    find("Score.Score").setText(GetParam().coins);
    field("starsPoints").setText("0");
    find("playGame").gotoAndPlay("GameComplate");
    const auto score = find("GameResults.levelComplated.textScore");
    const auto countUp = find("GameResults.levelComplated.starScore.coinSound");
    tick(8);
    EXPECT_EQ(countUp.currentFrame(), 5);
    EXPECT_FALSE(countUp.playing());
    EXPECT_EQ(score.text(), "0");
    forget();

    std::vector<std::string> counted;
    for (std::size_t ticks = 0; ticks < GetParam().counted.size(); ++ticks) {
        tick();
        counted.push_back(score.text());
        const bool coin = ticks + 1 < GetParam().counted.size() || GetParam().coinOnLastTick;
        EXPECT_EQ(commandsTo("gameEffects"),
                  coin ? std::vector<std::string>{"sfxcoinSound"} : std::vector<std::string>{})
            << "tick " << ticks + 1;
    }
    EXPECT_EQ(counted, GetParam().counted);
    EXPECT_FALSE(countUp.playing());
    tick(10);
    EXPECT_EQ(score.text(), GetParam().counted.back());
    EXPECT_EQ(commandsTo("gameEffects"), std::vector<std::string>{});
}

// Three a tick on frames 6 to 10; frame 11 adds 3 and goes round into frame 6 in the same tick.
const std::vector<std::string> kUpTo51 = {"3",  "6",  "9",  "12", "15", "21", "24", "27",
                                          "30", "33", "39", "42", "45", "48", "51"};

std::vector<std::string> upTo51Then(std::vector<std::string> rest) {
    auto counted = kUpTo51;
    counted.insert(counted.end(), rest.begin(), rest.end());
    return counted;
}

INSTANTIATE_TEST_SUITE_P(
    Coins, ScoreCountUpTest,
    ::testing::Values(
        // Reached on frame 11: no coin sound in the last tick.
        CountCase{"0", upTo51Then({"51"}), false},
        CountCase{"1", upTo51Then({runtime::value::numberToText(1.0 * 2 / 3 + 51)}), false},
        // Reached on frame 6, right after frame 11 went round, with its coin sound.
        CountCase{"6", upTo51Then({"55"}), true},
        CountCase{"30", upTo51Then({"57", "60", "63", "66", "69", "71"}), false}),
    [](const auto& test) { return std::string("coins") + test.param.coins; });

}  // namespace
}  // namespace bw::testing

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/check/LevelSearch.h"
#include "support/TempFolder.h"

namespace bw::app::check {
namespace {

namespace fs = std::filesystem;

/// The game's layouts with level 1 cut down to a few ticks of play: the ground, the final
/// platform a hop up to the right, and one star lift a walk to the left.
class LevelSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(BW_ASSETS_DIR) / "symbols", m_assets.path() / "symbols",
                 fs::copy_options::recursive);
        groundAt(200);
        write("GameLevel_1.json", R"({"symbol": "GameLevel_1", "frames": 16,
            "labels": {"exitPlayGame": 4, "GameComplate": 6, "GameOver": 11, "reTry": 15},
            "children": [
              {"name": "floor1", "symbol": "GameLevel_1_Floor", "frames": [1, 14]},
              {"name": "player1", "symbol": "Player1", "frames": [1, 14], "x": 240, "y": 150},
              {"name": "star1", "symbol": "_3ExtraPushUP3", "frames": [1, 14], "x": 60,
               "y": 130},
              {"name": "ExitGameError", "symbol": "ExitGameError", "frames": [5, 5]}]})");
    }

    /// Moves the ground of the cut-down level to local `y`.
    void groundAt(int y) const {
        write("GameLevel_1_Floor.json", R"({"symbol": "GameLevel_1_Floor", "children": [
            {"name": "Land0", "symbol": "LandGround", "x": 0, "y": )" +
                                            std::to_string(y) + R"(},
            {"name": "finalLand", "symbol": "Land", "x": 300, "y": 60}]})");
    }

    void write(const std::string& name, const std::string& text) const {
        std::ofstream(m_assets.path() / "symbols" / "levels" / name) << text;
    }

    /// A search that ends by its own rules (a completion, the tick limit), never by the clock, so
    /// that a slow machine or a sanitizer build finds the same.
    LevelSearch::Result search(const char* label, int stars, std::uint64_t maxTicks = 120) const {
        LevelSearch::Settings settings;
        settings.label = label;
        settings.stars = stars;
        settings.maxTicks = maxTicks;
        settings.limit = std::chrono::hours(1);
        settings.assets = m_assets.path();
        return LevelSearch(settings).run();
    }

    bw::testing::TempFolder m_assets;
};

TEST_F(LevelSearchTest, CompletesTheLevelAndWritesTheWinningAttempt) {
    const auto result = search("Level_1", 0);
    ASSERT_TRUE(result.completed) << result.error;
    EXPECT_GT(result.ticks, 0u);
    EXPECT_EQ(result.stars, 0) << "the hop to the right is quickest";
    EXPECT_NE(result.script.find("Level_1 completed by bouncewick-check"), std::string::npos);
    EXPECT_NE(result.script.find("expect playGame frame 10"), std::string::npos);
    EXPECT_EQ(result.script.find("starsPoints"), std::string::npos);
}

TEST_F(LevelSearchTest, AskedForStarsItWinsOnlyWithThemCollected) {
    const auto quickest = search("Level_1", 0);
    const auto one = search("Level_1", 1);
    ASSERT_TRUE(one.completed) << one.error;
    EXPECT_EQ(one.stars, 1);
    EXPECT_GT(one.ticks, quickest.ticks) << "the star is a detour";
    EXPECT_NE(one.script.find("expect PlayerInfoHolder.starsPoints text 1"), std::string::npos);

    const auto two = search("Level_1", 2);
    EXPECT_FALSE(two.completed) << "the level places one star bubble";
    EXPECT_TRUE(two.error.empty());
}

TEST_F(LevelSearchTest, MeasuresSightAndHowLongAnIdlePlayerSurvives) {
    // The ground stands low on the stage, its top in the row of controls: the winning attempt
    // stands there until it hops up to the final platform, always in sight.
    const auto result = search("Level_1", 0);
    ASSERT_TRUE(result.completed) << result.error;
    EXPECT_EQ(result.outOfSightTicks, 0u);
    EXPECT_EQ(result.longestOutOfSight, 0u);
    EXPECT_GT(result.controlRowTicks, 0u);
    EXPECT_LT(result.controlRowTicks, result.ticks);
    EXPECT_TRUE(result.idleSurvives);
    EXPECT_EQ(result.idleSurvival, LevelSearch::Settings{}.idleTicks);

    // A ground under the advert strip: standing on it, nothing of the character shows, and the
    // level fails a second after the character comes to rest there.
    groundAt(330);
    const auto hidden = search("Level_1", 0, 30);
    EXPECT_FALSE(hidden.idleSurvives);
    EXPECT_GT(hidden.idleSurvival, 30u);
    EXPECT_LT(hidden.idleSurvival, 60u);
}

TEST_F(LevelSearchTest, ALabelWithoutALevelIsAnError) {
    const auto result = search("Level_99", 0);
    EXPECT_FALSE(result.completed);
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
}  // namespace bw::app::check

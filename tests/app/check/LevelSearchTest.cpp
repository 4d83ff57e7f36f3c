#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/check/LevelSearch.h"

namespace bw::app::check {
namespace {

LevelSearch::Result search(const char* label, int stars, std::chrono::milliseconds limit) {
    LevelSearch::Settings settings;
    settings.label = label;
    settings.stars = stars;
    settings.limit = limit;
    settings.assets = BW_ASSETS_DIR;
    return LevelSearch(settings).run();
}

TEST(LevelSearchTest, CompletesAGentleLevelAndWritesTheWinningAttempt) {
    const auto result = search("Level_1", 0, std::chrono::seconds(60));
    ASSERT_TRUE(result.completed) << result.error;
    EXPECT_GT(result.ticks, 0u);
    EXPECT_GT(result.slips, 0u);
    EXPECT_NE(result.script.find("Level_1 completed by bouncewick-check"), std::string::npos);
}

TEST(LevelSearchTest, AskedForStarsItWinsOnlyWithThemCollected) {
    // Level 20 places three star bubbles, and level 1 three too, so no attempt there can win with
    // four.
    const auto three = search("Level_20", 3, std::chrono::seconds(60));
    ASSERT_TRUE(three.completed) << three.error;
    EXPECT_GE(three.stars, 3);
    EXPECT_NE(three.script.find("expect PlayerInfoHolder.starsPoints text " +
                                std::to_string(three.stars)),
              std::string::npos);

    const auto none = search("Level_1", 4, std::chrono::seconds(2));
    EXPECT_FALSE(none.completed);
    EXPECT_TRUE(none.error.empty());
}

TEST(LevelSearchTest, ALabelWithoutALevelIsAnError) {
    const auto result = search("Level_99", 0, std::chrono::seconds(5));
    EXPECT_FALSE(result.completed);
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
}  // namespace bw::app::check

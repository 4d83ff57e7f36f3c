/*
 * Tests the main timeline of the game: the start-up to the menu, the texts the store begins with,
 * and the frames on which the levels sit. Start-up is followed tick by tick, because sounds,
 * loading and the menu must come in a fixed order. The level tests move the root directly and look
 * at once, without a tick, so what they see is what entering the frame did by itself. One test
 * reads only the layout, to prove that the levels of a world lie on consecutive frames.
 */
#include "support/GameFixture.h"

namespace bw::testing {
namespace {

class RootTest : public GameFixture {};

TEST_F(RootTest, StartUpStopsSoundsLoadsHidesTheStoreAndReachesTheMenuOnTheFifthTick) {
    tick();
    EXPECT_FALSE(find("PlayerInfoHolder").visible());
    EXPECT_EQ(audio(), std::vector<std::string>{});
    tick();
    EXPECT_EQ(audio(), std::vector<std::string>{"stopall"});
    tick();
    // "loadData" (frame 4) loads within the tick and plays on from frame 6.
    EXPECT_EQ(find("PlayerInfoHolder.mySavedData").currentFrame(), 6);
    EXPECT_TRUE(find("PlayerInfoHolder.mySavedData").playing());
    tick();
    // The root moves one frame a tick here, from 4 on the fourth tick to 5 on the fifth, where it
    // stops and the menu appears.
    EXPECT_EQ(find("root").currentFrame(), 4);
    EXPECT_TRUE(find("root").playing());
    tick();
    EXPECT_EQ(find("root").currentFrame(), 5);
    EXPECT_FALSE(find("root").playing());
    EXPECT_TRUE(find("gameMenu"));
    EXPECT_EQ(audio(),
              (std::vector<std::string>{"stopall", "start IntroMusic loops=999 volume=0.4"}));
    const auto music = find("PlayerInfoHolder.myGameSound.allMusic");
    EXPECT_EQ(music.currentFrame(), 11);  // "msxIntroMusic"
    EXPECT_TRUE(music.playing());
    // The store has come to rest on its own frame 5 as well, while the music clip inside it goes
    // on playing.
    EXPECT_EQ(find("PlayerInfoHolder").currentFrame(), 5);
    EXPECT_FALSE(find("PlayerInfoHolder").playing());
}

TEST_F(RootTest, StoreHoldsItsStartTexts) {
    // A single tick is enough to place the store and is too early for the saved data, which loads
    // on the third tick; the texts read here are therefore those the store starts with.
    tick();
    for (const auto& [name, text] :
         std::vector<std::pair<std::string, std::string>>{{"Levels", "1"},
                                                          {"Levels2", "0"},
                                                          {"Levels3", "0"},
                                                          {"Level1_1", "0"},
                                                          {"Level3_30", "0"},
                                                          {"inGameScore", "0"},
                                                          {"ControllerSwitch", "1"},
                                                          {"SoundLevels", "1"},
                                                          {"saveSoundFX", "0.6"},
                                                          {"saveMusicFX", "0.4"},
                                                          {"noInternet", "0"},
                                                          {"doubleJump", "0"},
                                                          {"coinSound", "0"}}) {
        EXPECT_EQ(field(name).text(), text) << name;
    }
}

struct LevelFrameCase {
    const char* label;
    int frame;
    const char* symbol;
    // False only for `Level_1` among these cases; there the adverts clip must stay on the frame it
    // had before the jump.
    bool asksAdsToCheck;
    double bottomWall;
};

class RootLevelFrameTest : public RootTest, public ::testing::WithParamInterface<LevelFrameCase> {};

TEST_P(RootLevelFrameTest, LevelFrameHoldsItsLevelAndAsksTheAdvertsToCheckAgain) {
    const auto& c = GetParam();
    startUp();
    // Taken before the root moves, as the reference for the case in which the adverts are left
    // alone.
    const int adsFrame = find("myAds").currentFrame();
    stage().root()->gotoAndStop(c.label);
    EXPECT_EQ(find("root").currentFrame(), c.frame);
    EXPECT_FALSE(find("root").playing());
    // The instance is called `playGame` on each level frame; only its symbol tells which level was
    // placed.
    EXPECT_EQ(find("playGame").get()->symbol(), c.symbol);
    EXPECT_EQ(find("playGame").currentFrame(), 1);
    EXPECT_FALSE(find("gameMenu"));
    if (c.asksAdsToCheck) {
        EXPECT_EQ(find("myAds").currentFrame(), 15);  // "checkAgain"
        EXPECT_FALSE(find("myAds").playing());
    } else {
        EXPECT_EQ(find("myAds").currentFrame(), adsFrame);
    }
    // The comparison is exact, so a changed wall position in the layout fails here even when the
    // difference is tiny.
    EXPECT_EQ(find("wallButtom").y(), c.bottomWall);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, RootLevelFrameTest,
    ::testing::Values(LevelFrameCase{"Level_1", 6, "GameLevel_1", false, 1880.3},
                      LevelFrameCase{"Level_2", 7, "GameLevel_2", true, 940.3},
                      LevelFrameCase{"Level_3", 8, "GameLevel_3", true, 1020.3},
                      LevelFrameCase{"Level_25", 30, "GameLevel_25", true, 1020.3},
                      LevelFrameCase{"Level2_1", 45, "GameLevel2_1", true, 1020.3},
                      LevelFrameCase{"Level2_2", 46, "GameLevel2_2", true, 1020.3},
                      LevelFrameCase{"Level2_10", 54, "GameLevel2_10", true, 1020.3},
                      LevelFrameCase{"Level3_1", 70, "GameLevel3_1", true, 1020.3},
                      LevelFrameCase{"Level3_25", 94, "GameLevel3_25", true, 1020.3}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(RootTest, EveryLevelOfAWorldIsFollowedByTheNextOnTheNextFrame) {
    const auto& layout = layouts().find(shell::kRootSymbol);
    ASSERT_NE(layout, nullptr);
    for (const char* world : {"Level_", "Level2_", "Level3_"}) {
        // Stops at 24 because each pass also looks up the level after it, so level 25 is covered
        // as the last `next`.
        for (int level = 1; level < 25; ++level) {
            auto here = layout->frameOf(world + std::to_string(level));
            auto next = layout->frameOf(world + std::to_string(level + 1));
            // Both labels must exist before they are dereferenced below, so a missing one ends the
            // test here.
            ASSERT_TRUE(here && next) << world << level;
            EXPECT_EQ(*next, *here + 1) << world << level;
            EXPECT_GE(*here, 6);
            EXPECT_LE(*next, 94);
        }
    }
    EXPECT_EQ(layout->frameOf("Level_1"), 6);
    // Worlds 2 and 3 adjoin: `Level2_25` is on frame 69 and `Level3_1` on 70. Worlds 1 and 2 do
    // not, as `Level_25` is on 30 and `Level2_1` on 45.
    EXPECT_EQ(layout->frameOf("Level2_25").value() + 1, layout->frameOf("Level3_1"));
}

TEST_F(RootTest, FramesThatCarryTheCheckWithoutTheStopLeaveTheRootPlaying) {
    startUp();
    for (int frame : {30, 31, 32, 33, 62, 63, 64, 65}) {
        // Going there with play is what makes the difference visible: `gotoAndStop` would leave
        // the root at rest on all of these frames, whether or not the frame itself stops it.
        stage().root()->gotoAndPlay(frame);
        // Frames 63 and 64 are levels 19 and 20 of world 2, counting from `Level2_1` on 45. Such a
        // level holds still only when it is entered with `gotoAndStop`, as `enterLevel` in the
        // fixture does; the frames on either side, 62 and 65, stop the root themselves.
        const bool playsOn = frame == 31 || frame == 32 || frame == 63 || frame == 64;
        EXPECT_EQ(find("root").playing(), playsOn) << frame;
        EXPECT_EQ(find("myAds").currentFrame(), 15) << frame;
    }
}

}  // namespace
}  // namespace bw::testing

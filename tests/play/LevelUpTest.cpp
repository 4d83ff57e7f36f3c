/*
 * Checks the clips that scroll the level down the stage. The driver levelUP makes a pulse of two
 * 15 pixel steps when sent to frame 6, its child levelUPMove scrolls on every tick until stopped,
 * and a trigger inside a moving platform sends the pulse by itself. The tests let the clips come
 * to rest first, send a clip to a frame, and then compare the level's movement tick by tick
 * through stepsOver, which also advances the time.
 */
#include <utility>

#include "play/ScrollFixture.h"

namespace bw::play::testing {
namespace {

using Steps = std::vector<double>;

class LevelUpTest : public ScrollFixture {
protected:
    /// Builds the stage with the level at its start position and lets the driver come to rest.
    void buildAtRest() {
        build(458.95);
        tick(5);
    }

    runtime::Ref driver() { return find("levelUP"); }
    runtime::Ref autoScroll() { return find("levelUP.levelUPMove"); }
};

TEST_F(LevelUpTest, DriverAndAutoScrollPlayToFrameFiveAndRestThereWithoutMovingTheLevel) {
    buildAtRest();
    EXPECT_EQ(driver().currentFrame(), 5);
    EXPECT_FALSE(driver().playing());
    EXPECT_EQ(autoScroll().currentFrame(), 5);
    EXPECT_FALSE(autoScroll().playing());
    // Round brackets matter here: Steps(6, 0) is six zeros, while Steps{6, 0} would be the two
    // values 6 and 0.
    EXPECT_EQ(stepsOver(6), Steps(6, 0));
    EXPECT_EQ(level().y(), 458.95);
}

TEST_F(LevelUpTest, PulseMovesFifteenOnTheThirdAndFourthTickAndRestsFourTicksLater) {
    buildAtRest();
    driver().gotoAndPlay(6);
    EXPECT_EQ(level().y(), 458.95);
    // Each pair is the step made in a tick and the driver frame after it. The command leaves the
    // clip on frame 6; the fourth tick makes the second step and is back on frame 1 at its end,
    // from where the clip walks to its rest on 5.
    const std::vector<std::pair<double, int>> expected{{0, 7}, {0, 8}, {15, 9}, {15, 1},
                                                       {0, 2}, {0, 3}, {0, 4},  {0, 5}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        EXPECT_EQ(stepsOver(1), Steps{expected[i].first});
        EXPECT_EQ(driver().currentFrame(), expected[i].second);
    }
    EXPECT_FALSE(driver().playing());
    EXPECT_EQ(stepsOver(4), Steps(4, 0));
}

struct RepeatCase {
    // Ticks that run between the first command and the second.
    int ticksBetween;
    // Movement of both pulses together, counted from the start position.
    double total;
};

class PulseRepeatTest : public LevelUpTest, public ::testing::WithParamInterface<RepeatCase> {};

// A second command puts the clip back on frame 6, so steps not yet made are lost. After three
// ticks one step of 15 is done and the other is dropped, and the new pulse adds 30, which gives 45
// and not 60.
TEST_P(PulseRepeatTest, NewCommandRestartsThePulseKeepingTheStepsAlreadyMade) {
    buildAtRest();
    driver().gotoAndPlay(6);
    tick(GetParam().ticksBetween);
    driver().gotoAndPlay(6);
    // The extra brackets keep the preprocessor from splitting the list at its commas into more
    // macro arguments.
    EXPECT_EQ(stepsOver(8), (Steps{0, 0, 15, 15, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(level().y(), 458.95 + GetParam().total);
    EXPECT_EQ(driver().currentFrame(), 5);
}

INSTANTIATE_TEST_SUITE_P(Gaps, PulseRepeatTest,
                         ::testing::Values(RepeatCase{0, 30},   // the frame shown: nothing runs
                                           RepeatCase{2, 30},   // before the first step: 30, not 60
                                           RepeatCase{3, 45},   // after one step
                                           RepeatCase{4, 60}),  // after the whole pulse
                         [](const auto& test) {
                             return "after" + std::to_string(test.param.ticksBetween) + "ticks";
                         });

TEST_F(LevelUpTest, AutoScrollMovesSevenAtOnceThenFourteenPerTick) {
    buildAtRest();
    autoScroll().gotoAndPlay(6);
    // The first 7 come with the command itself, before a tick has passed; ten ticks of 14 then
    // make 147.
    EXPECT_DOUBLE_EQ(level().y(), 458.95 + 7);
    EXPECT_EQ(stepsOver(10), Steps(10, 14));
    EXPECT_DOUBLE_EQ(level().y(), 458.95 + 147);
    EXPECT_EQ(autoScroll().currentFrame(), 6);
    EXPECT_TRUE(autoScroll().playing());
}

TEST_F(LevelUpTest, StoppedAutoScrollFreezesAndSentToFrameOneItRunsToFrameFiveAndRests) {
    buildAtRest();
    autoScroll().gotoAndPlay(6);
    tick(3);
    autoScroll().stop();
    EXPECT_EQ(stepsOver(4), Steps(4, 0));
    autoScroll().play();
    // A plain play() goes on with full steps at once, without the 7 that a jump to frame 6 adds.
    EXPECT_EQ(stepsOver(2), Steps(2, 14));
    // Frame 1 leads to the idle frame 5 and not into the scroll loop, so this ends the scrolling
    // just as stop() does but leaves the clip at its normal rest.
    autoScroll().gotoAndPlay(1);
    EXPECT_EQ(stepsOver(6), Steps(6, 0));
    EXPECT_EQ(autoScroll().currentFrame(), 5);
    EXPECT_FALSE(autoScroll().playing());
}

TEST_F(LevelUpTest, EndStopMakesALastStepAndStopsTheAutoScrollAndTheDriver) {
    buildAtRest();
    autoScroll().gotoAndPlay(6);
    driver().gotoAndPlay(6);
    tick(2);
    // Two ticks are too few for a step of the pulse, so the movement up to here is the auto
    // scroll's alone, and the 15 added below belong to endStop.
    const double before = level().y();
    driver().gotoAndStop("endStop");
    EXPECT_DOUBLE_EQ(level().y(), before + 15);
    EXPECT_EQ(driver().currentFrame(), 11);
    EXPECT_FALSE(autoScroll().playing());
    // Frame 11 lies outside the pulse, so the two steps that were still due do not come.
    EXPECT_EQ(stepsOver(6), Steps(6, 0));
    EXPECT_EQ(driver().currentFrame(), 11);
}

TEST_F(LevelUpTest, WithoutALevelClipTheStepsAndTheHeightDoNothing) {
    const std::string zones =
        R"({"name": "zoneTop", "symbol": "MoveControllerTop", "y": 120},
           {"name": "zoneTop2", "symbol": "MoveControllerTop2"},
           {"name": "zoneButtom", "symbol": "MoveControllerButton", "y": 676})";
    // Passing nullopt builds the stage without the level clip, so the steps have nothing to move.
    build(std::nullopt, zones);
    tick(5);
    // A known text is put in first, so that any write to the score during the steps would be seen.
    find("ScoreDistance.Score").setText("1.234");
    autoScroll().gotoAndPlay(6);
    driver().gotoAndPlay(6);
    tick(8);
    driver().gotoAndStop("endStop");
    tick(2);
    EXPECT_EQ(find("ScoreDistance.Score").text(), "1.234");
    EXPECT_EQ(find("zoneTop").currentFrame(), 3);
    EXPECT_EQ(driver().currentFrame(), 11);
}

// A moving platform carries the trigger as its child `levelUP`; the platform plays it on every
// tick of a landing, as `land` does here.
class ScrollTriggerTest : public ScrollFixture {
protected:
    void SetUp() override {
        // The symbol is added before the build, which places an instance of it.
        add(R"({"symbol": "MovingLand", "children": [
            {"name": "levelUP", "symbol": "levelUPMoveLand"}]})");
        build(458.95, "", R"({"name": "movingLand", "symbol": "MovingLand", "x": 180, "y": 100})");
    }

    runtime::Ref trigger() { return find("playGame.movingLand.levelUP"); }

    /// The steps of the level over a landing of `ticks` ticks followed by six quiet ones.
    Steps land(int ticks) {
        Steps steps;
        for (int i = 0; i < ticks; ++i) {
            // Called before each tick because the trigger stops itself; without it the clip would
            // stay on its rest frame.
            trigger().play();
            steps.push_back(stepsOver(1).front());
        }
        for (double step : stepsOver(6)) {
            steps.push_back(step);
        }
        return steps;
    }
};

TEST_F(ScrollTriggerTest, CreationGivesOnePulseAndOnlyTheFirstLandingAnother) {
    tick();  // the trigger's frame 1 sends the pulse in the tick of its creation
    EXPECT_EQ(stepsOver(8), (Steps{0, 0, 15, 15, 0, 0, 0, 0}));
    EXPECT_EQ(trigger().currentFrame(), 5);
    EXPECT_FALSE(trigger().playing());

    // The first tick of the landing sends the pulse, so its steps fall on the third and fourth
    // tick after that, the fourth and fifth of the list.
    EXPECT_EQ(land(5), (Steps{0, 0, 0, 15, 15, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(trigger().currentFrame(), 8);
    EXPECT_FALSE(trigger().playing());

    // The trigger stays on frame 8 even though it is played on each tick, so a second landing
    // sends no pulse and the total remains two pulses of 30.
    EXPECT_EQ(land(5), Steps(11, 0));
    EXPECT_EQ(trigger().currentFrame(), 8);
    EXPECT_DOUBLE_EQ(level().y(), 458.95 + 60);
}

}  // namespace
}  // namespace bw::play::testing

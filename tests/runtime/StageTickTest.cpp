/*
 * Checks what happens inside one stage tick and in what order, by comparing the journal of entered
 * frames with an exact list. A test declares layouts as JSON, attaches frame actions with
 * script(), calls start() and then drives the stage with tick() or with direct goto calls. Since
 * start() checks the layouts and fills in the missing scripts, layouts and scripts have to be
 * declared before it. Calling journal() empties the journal, so every comparison covers just the
 * span since the previous call.
 */
#include "StageFixture.h"

namespace bw::runtime::testing {
namespace {

class StageTickTest : public StageFixture {};

TEST_F(StageTickTest, NothingExistsBeforeTheFirstTickWhichCreatesTheRootAtFrameOne) {
    layout(R"({"symbol": "Root", "frames": 3})");
    start();
    EXPECT_EQ(stage().root(), nullptr);
    // A lookup by path before the first tick gives a Ref that tests false, so callers can probe
    // without a root being there.
    EXPECT_FALSE(find("root"));
    tick();
    ASSERT_NE(stage().root(), nullptr);
    EXPECT_EQ(stage().root()->currentFrame(), 1);
    EXPECT_EQ(journal(), Lines{"root@1"});
}

// Creation counts as entering frame 1, so tick 1 gives root@1 and tick 3 reaches the last frame.
// Tick 4 then wraps to frame 1 and tick 5 shows frame 2.
TEST_F(StageTickTest, PlayingClipAdvancesOneFramePerTickAndWrapsAfterItsLast) {
    layout(R"({"symbol": "Root", "frames": 3})");
    start();
    tick(5);
    EXPECT_EQ(journal(), (Lines{"root@1", "root@2", "root@3", "root@1", "root@2"}));
}

// Wrapping from frame 1 of 1 lands on the frame already shown, which is no entry, so two further
// ticks add nothing to the journal.
TEST_F(StageTickTest, OneFrameClipThatPlaysDoesNotEnterItsFrameAgain) {
    layout(R"({"symbol": "Root", "frames": 1})");
    start();
    tick(3);
    EXPECT_EQ(journal(), Lines{"root@1"});
}

TEST_F(StageTickTest, GoToActionRunsRightAfterTheIssuingActionHasFinished) {
    layout(R"({"symbol": "Root", "frames": 1,
               "children": [{"name": "a", "symbol": "A"}, {"name": "b", "symbol": "B"}]})");
    layout(R"({"symbol": "A", "frames": 5})");
    layout(R"({"symbol": "B", "frames": 5})");
    // While an action is running, a goto on another clip is only queued. That is why the note
    // comes before b@4 in the journal, although the goto is issued first.
    script("A", {{1, [](ScriptedClip& a) {
                      a.parentRef()["b"].gotoAndStop(4);
                      a.note("a still running");
                  }}});
    start();
    tick();
    // b's own frame 1 still runs in display order after a, but after the queued frame 4 it is
    // stale: the playhead has left frame 1.
    EXPECT_EQ(journal(), (Lines{"root@1", "a@1", "a still running", "b@4"}));
    EXPECT_EQ(find("b").currentFrame(), 4);
}

TEST_F(StageTickTest, ChainOfGoTosCompletesWithinOneTickInQueueOrder) {
    layout(R"({"symbol": "Root", "frames": 9, "labels": {"go": 6}})");
    // Frame 2 jumps by label to 6, frame 6 to 8 and frame 8 to 9. Each goto is issued by the
    // action of the frame just entered, so the queue has to be drained until no action adds to it.
    script("Root", {{2,
                     [](ScriptedClip& root) {
                         root.gotoAndPlay("go");
                         root.note("issued");
                     }},
                    {6, [](ScriptedClip& root) { root.gotoAndStop(8); }},
                    {8, [](ScriptedClip& root) { root.gotoAndPlay(9); }}});
    start();
    tick(2);
    EXPECT_EQ(journal(), (Lines{"root@1", "root@2", "issued", "root@6", "root@8", "root@9"}));
    // The three jumps used no ticks of their own.
    EXPECT_EQ(stage().ticks(), 2U);
    // Moved and played during tick 2, it first advances in tick 3.
    tick();
    // Frame 9 is the last and was entered playing, so the next advance wraps to frame 1.
    EXPECT_EQ(journal(), Lines{"root@1"});
}

TEST_F(StageTickTest, GoToTheFrameShownRunsNoActionAndOnlySetsPlayingOrStopped) {
    layout(R"({"symbol": "Root", "frames": 4})");
    // The action asks for the very frame it belongs to. If that counted as an entry, it would
    // queue itself again without end.
    script("Root", {{2, [](ScriptedClip& root) { root.gotoAndStop(2); }}});
    start();
    tick(2);
    EXPECT_EQ(journal(), (Lines{"root@1", "root@2"}));
    EXPECT_FALSE(stage().root()->playing());
    // The same rule holds from outside an action: the playhead stays on frame 2, no action runs,
    // and just the playing state changes. The following tick shows it by moving on to frame 3.
    stage().root()->gotoAndPlay(2);
    EXPECT_EQ(journal(), Lines{});
    EXPECT_TRUE(stage().root()->playing());
    tick();
    EXPECT_EQ(journal(), Lines{"root@3"});
}

TEST_F(StageTickTest, FrameCommandsFromOutsideCompleteTheirChainBeforeReturning) {
    layout(R"({"symbol": "Root", "frames": 6, "labels": {"five": 5}})");
    script("Root", {{1, [](ScriptedClip& root) { root.stop(); }},
                    {5, [](ScriptedClip& root) { root.gotoAndStop(6); }}});
    start();
    tick();
    // Drops root@1, so that the next comparison sees only what the command itself causes.
    journal();
    // No action is running here, so the call does the work itself: it enters frame 5, whose action
    // queues frame 6, and that is entered too before the call returns. The last goto decides the
    // state, so the clip ends up stopped although this call asked for playing.
    stage().root()->gotoAndPlay("five");
    EXPECT_EQ(journal(), (Lines{"root@5", "root@6"}));
    EXPECT_FALSE(stage().root()->playing());
}

// One command and the state it has to leave behind, starting from a clip of three frames that
// plays on frame 2. The `entered` lines are those the command causes by itself, without a tick
// after it.
struct StepCase {
    const char* name;
    std::function<void(Clip&)> command;
    int frame;
    bool playing;
    Lines entered;
};

// Inherits the fixture through StageTickTest and adds the parameter, so each StepCase gets a stage
// of its own.
class StepCommandTest : public StageTickTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepCommandTest, MovesThePlayheadAsTold) {
    layout(R"({"symbol": "Root", "frames": 3, "labels": {"last": 3}})");
    start();
    tick(2);  // playing, on frame 2
    journal();
    GetParam().command(*stage().root());
    EXPECT_EQ(stage().root()->currentFrame(), GetParam().frame);
    EXPECT_EQ(stage().root()->playing(), GetParam().playing);
    EXPECT_EQ(journal(), GetParam().entered);
}

// The AtLast and AtFirst cases first go to the end in question, which gives the one journal line;
// the step after it cannot move and only stops the clip. In prevAtFirst the clip is playing before
// that step, so the stop is visible. Frame numbers are clamped to the range 1 to 3, so 40 becomes
// 3 and -2 becomes 1. An unknown label is ignored altogether: the clip stays on frame 2 and keeps
// playing. The last argument names each test after its case, so these names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Commands, StepCommandTest,
    ::testing::Values(
        StepCase{"next", [](Clip& c) { c.nextFrame(); }, 3, false, {"root@3"}},
        StepCase{"prev", [](Clip& c) { c.prevFrame(); }, 1, false, {"root@1"}},
        StepCase{
            "nextAtLast", [](Clip& c) { c.gotoAndStop(3), c.nextFrame(); }, 3, false, {"root@3"}},
        StepCase{
            "prevAtFirst", [](Clip& c) { c.gotoAndPlay(1), c.prevFrame(); }, 1, false, {"root@1"}},
        StepCase{"stop", [](Clip& c) { c.stop(); }, 2, false, {}},
        StepCase{"label", [](Clip& c) { c.gotoAndPlay("last"); }, 3, true, {"root@3"}},
        StepCase{"unknownLabel", [](Clip& c) { c.gotoAndStop("nowhere"); }, 2, true, {}},
        StepCase{"beyondTheEnd", [](Clip& c) { c.gotoAndStop(40); }, 3, false, {"root@3"}},
        StepCase{"belowOne", [](Clip& c) { c.gotoAndStop(-2); }, 1, false, {"root@1"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StageTickTest, LoopThatRestartsItselfOnItsLastFrameRunsFivePassesInFourTicks) {
    // A fall-style loop: frames 1 to 4 run a pass; frame 5 runs one, stops, and goes back to
    // frame 1 playing, whose pass then runs in the same tick.
    layout(R"({"symbol": "Root", "frames": 1, "children": [{"name": "loop", "symbol": "Loop"}]})");
    layout(R"({"symbol": "Loop", "frames": 5})");
    script("Loop", {{5, [](ScriptedClip& loop) {
                         // The goto after the stop sets the clip playing again, so the order of
                         // these two calls matters.
                         loop.stop();
                         loop.gotoAndPlay(1);
                     }}});
    start();
    std::vector<std::size_t> passesPerTick;
    for (int i = 0; i < 9; ++i) {
        tick();
        // Taken after each tick, so every count belongs to one tick. The root's own line in tick 1
        // is left out by the prefix.
        auto lines = journal();
        passesPerTick.push_back(std::count_if(lines.begin(), lines.end(),
                                              [](auto& l) { return l.starts_with("loop@"); }));
    }
    // Tick 5 enters frame 5 and then frame 1, which makes two passes. Ticks 6 to 8 enter frames 2
    // to 4, and tick 9 doubles again, so the cycle is four ticks long.
    EXPECT_EQ(passesPerTick, (std::vector<std::size_t>{1, 1, 1, 1, 2, 1, 1, 1, 2}));
}

TEST_F(StageTickTest, SelfRestartingPairOfFramesStepsTwicePerTick) {
    // An auto-scroll: frame 6 steps 7 px; frame 7 steps 7 px and goes back to frame 6, playing,
    // whose step then runs in the same tick.
    layout(R"({"symbol": "Root", "frames": 1,
               "children": [{"name": "mover", "symbol": "Mover"},
                            {"name": "level", "symbol": "Level"}]})");
    layout(R"({"symbol": "Mover", "frames": 7})");
    layout(R"({"symbol": "Level", "frames": 1})");
    auto step = [](ScriptedClip& mover) {
        Ref level = mover.root()["level"];
        level.setY(level.y() + 7);
    };
    script("Mover", {{5, [](ScriptedClip& mover) { mover.stop(); }},
                     {6, step},
                     {7, [step](ScriptedClip& mover) {
                          step(mover);
                          mover.gotoAndPlay(6);
                      }}});
    start();
    tick(5);
    ASSERT_EQ(find("mover").currentFrame(), 5);
    // The mover stands stopped on frame 5, so this call starts the scroll. Frame 6 is entered at
    // once, which gives the first 7 px before any further tick.
    find("mover").gotoAndPlay(6);
    EXPECT_EQ(find("level").y(), 7);
    tick(10);
    // Each tick advances to frame 7 for one step and returns to frame 6 for another, 14 px
    // together: 7 + 10 * 14 = 147.
    EXPECT_EQ(find("level").y(), 147);
}

TEST_F(StageTickTest, ExitClipPlacedOnOneFrameActsFourTicksAfterItsFrameIsEntered) {
    layout(R"({"symbol": "Root", "frames": 5,
               "children": [{"name": "level", "symbol": "Level", "frames": [4, 4]}]})");
    layout(R"({"symbol": "Level", "frames": 5, "labels": {"exitPlayGame": 4},
               "children": [{"name": "exit", "symbol": "Exit", "frames": [5, 5]}]})");
    layout(R"({"symbol": "Exit", "frames": 5})");
    script("Root", {{1, [](ScriptedClip& root) { root.gotoAndStop(4); }}});
    script("Level", {{1, [](ScriptedClip& level) { level.stop(); }},
                     {4, [](ScriptedClip& level) { level.nextFrame(); }}});
    script("Exit", {{5, [](ScriptedClip& exit) { exit.root().gotoAndStop(5); }}});
    start();
    tick(3);
    // Level enters frame 4, whose action moves it on to frame 5, where the exit clip is placed.
    // All this happens within the call, so exit already stands on its frame 1 and needs four ticks
    // to reach frame 5.
    find("level").gotoAndStop("exitPlayGame");
    int ticks = 0;
    // The bound of 10 ends the loop even if the root never reaches frame 5; the count then fails
    // the check below.
    while (find("root").currentFrame() != 5 && ticks < 10) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 4);
    // Level is placed on root frame 4 alone, so the move to frame 5 removes it.
    EXPECT_FALSE(find("level"));
}

TEST_F(StageTickTest, StaleEntriesOfMovedOrRemovedClipsDoNotRun) {
    layout(R"({"symbol": "Root", "frames": 2,
               "children": [{"name": "a", "symbol": "A"},
                            {"name": "b", "symbol": "B", "frames": [1, 1]},
                            {"name": "c", "symbol": "B"}]})");
    layout(R"({"symbol": "A", "frames": 2})");
    layout(R"({"symbol": "B", "frames": 3})");
    script("Root", {{1, [](ScriptedClip& root) { root.stop(); }}});
    script("A", {{2, [](ScriptedClip& a) {
                      // b and c entered their frame 2 in this tick's advance too; a runs first.
                      a.parentRef()["c"].gotoAndPlay(3);
                      a.root().gotoAndStop(2);  // removes b
                  }}});
    start();
    tick();
    journal();
    tick();
    // After a@2 the two queued gotos run in the order they were issued. The waiting entries for
    // frame 2 of b and c are then dropped, since b is gone and c has moved on to frame 3.
    EXPECT_EQ(journal(), (Lines{"a@2", "c@3", "root@2"}));
    EXPECT_FALSE(find("b"));
}

TEST_F(StageTickTest, TickStepsRunEventsThenAdvanceThenActionsThenTickHandlers) {
    layout(R"({"symbol": "Root", "frames": 3})");
    script("Root",
           {{1, [](ScriptedClip& root) {
                 // The handler is added during the actions of tick 1 and already runs in that
                 // tick, because the handlers come after the actions.
                 root.stage().tickHandlers().add(root.anchor(), "perTick", [&root] {
                     root.note("tick handler at frame " + std::to_string(root.currentFrame()));
                 });
             }}});
    start();
    tick();
    EXPECT_EQ(journal(), (Lines{"root@1", "tick handler at frame 1"}));
    // Posting only queues the event; it runs at the start of the next tick, before the playhead
    // moves.
    m_platform.events().post([this] { m_journal.push_back("event"); });
    tick();
    EXPECT_EQ(journal(), (Lines{"event", "root@2", "tick handler at frame 2"}));
}

TEST_F(StageTickTest, TickHandlerRegisteredDuringTheHandlersRunsFromTheNextTick) {
    layout(R"({"symbol": "Root", "frames": 1})");
    script("Root", {{1, [](ScriptedClip& root) {
                         auto& handlers = root.stage().tickHandlers();
                         handlers.add(root.anchor(), "first", [&root, &handlers] {
                             root.note("first");
                             handlers.add(root.anchor(), "second",
                                          [&root] { root.note("second"); });
                         });
                     }}});
    start();
    tick();
    EXPECT_EQ(journal(), (Lines{"root@1", "first"}));
    tick();
    // "first" adds "second" again on every run, yet "second" appears just once here. The root adds
    // no line, as its single frame is not entered again.
    EXPECT_EQ(journal(), (Lines{"first", "second"}));
}

TEST_F(StageTickTest, EndlessChainIsCutAndLoggedInsteadOfHanging) {
    layout(R"({"symbol": "Root", "frames": 2})");
    script("Root", {{1, [](ScriptedClip& root) { root.gotoAndPlay(2); }},
                    {2, [](ScriptedClip& root) { root.gotoAndPlay(1); }}});
    start();
    tick();
    auto lines = m_platform.log().takeLines();
    // The whole cut chain gives one log line, not one for each goto.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("did not end"), std::string::npos);
    // Throws away what the cut chain wrote, so that the last check sees lines of the next tick
    // only.
    journal();
    tick();  // the stage goes on afterwards
    EXPECT_FALSE(journal().empty());
}

TEST_F(StageTickTest, FrameSoundStartsOnEntryAndNotOnAGoToTheFrameShown) {
    layout(R"({"symbol": "Root", "frames": 3,
               "sounds": [{"frame": 2, "asset": "Intro", "plays": 2, "volume": 0.5}]})");
    script("Root", {{2, [](ScriptedClip& root) { root.stop(); }}});
    start();
    tick(2);
    // Frame 2 is already shown, so this must not start the sound a second time.
    stage().root()->gotoAndStop(2);
    EXPECT_EQ(m_platform.sound().takeEvents(), Lines{"start Intro loops=2 volume=0.5"});
    // Leaving for frame 1 makes the return to frame 2 a real entry, and the sound starts anew.
    stage().root()->gotoAndStop(1);
    stage().root()->gotoAndStop(2);
    EXPECT_EQ(m_platform.sound().takeEvents(), Lines{"start Intro loops=2 volume=0.5"});
}

}  // namespace
}  // namespace bw::runtime::testing

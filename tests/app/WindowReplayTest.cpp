/*
 * Plays input scripts against the real game on the headless platform and checks that they lead to
 * the same result again. A script is parsed into a ScriptReplay, its seed goes to the platform,
 * and its inputs are applied before each tick until its length is reached. An InputRecording can
 * sit in the same loop and collect those inputs; its text is then parsed as a new replay and
 * played on a second game. Other tests check which files are accepted as replays and how a
 * recording places inputs between ticks.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/bouncewick/InputRecording.h"
#include "app/bouncewick/ScriptReplay.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Clip.h"
#include "runtime/LayoutLibrary.h"
#include "runtime/Stage.h"
#include "runtime/SymbolRegistry.h"
#include "shell/GameSymbols.h"
#include "support/TempFolder.h"

namespace bw::app {
namespace {

const std::filesystem::path kReplays = std::filesystem::path(BW_TEST_DATA_DIR) / "replays";

/// The game on the headless platform, ticked as the window's loop ticks it, with a replay and a
/// recording hooked in before every tick as the window hooks them.
class ReplayedGame {
public:
    ReplayedGame(const runtime::LayoutLibrary& layouts, std::uint64_t seed)
        : m_platform(platform::headless::HeadlessPlatform::Options{
              .architecture = "", .seed = seed, .siteUp = false}) {
        // The symbols are registered before the stage is built, because the stage is handed the
        // registry and the root symbol's name at once.
        shell::registerGameSymbols(m_registry);
        m_stage = std::make_unique<runtime::Stage>(m_platform.platform(), layouts, m_registry,
                                                   shell::kRootSymbol);
    }

    /// Plays `replay` to its end, recording the run when asked.
    void play(ScriptReplay& replay, InputRecording* recording = nullptr) {
        // The stage's own tick count decides the end, so a stage that has already reached the
        // replay's length plays nothing more.
        while (m_stage->ticks() < replay.length()) {
            // The recording gets its turn before the replay acts on the stage; the replay's own
            // inputs are then added as the lines it returns.
            if (recording) {
                recording->beforeTick();
            }
            for (auto& line : replay.beforeTick(*m_stage)) {
                // Without a recording the lines are dropped; the call to the replay's beforeTick
                // is still needed for each tick.
                if (recording) {
                    recording->addLine(std::move(line));
                }
            }
            m_stage->tick();
        }
    }

    runtime::Stage& stage() { return *m_stage; }

private:
    platform::headless::HeadlessPlatform m_platform;
    runtime::SymbolRegistry m_registry;
    // Declared last so that it is destroyed first, before the platform and the registry it was
    // built with.
    std::unique_ptr<runtime::Stage> m_stage;
};

TEST(WindowReplayFileTest, OnlyARegularFileOfBoundedSizeIsReadAsAReplay) {
    bw::testing::TempFolder folder;
    // Opening a FIFO for reading waits for a writer, and none ever comes here, so a loader that
    // simply opened it would hang the test.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::ofstream(folder / "huge.sim").close();
    // Growing the empty file sets its size without writing the content: 16 * 1024 * 1024 + 1 =
    // 16777217 bytes, one over the limit.
    std::filesystem::resize_file(folder / "huge.sim", ScriptReplay::kMaxBytes + 1);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(folder / "small.sim") << "# seed 7\ntick 3\n";
    struct Case {
        std::filesystem::path file;
        std::string said;  // empty when the file is read
    };
    const std::vector<Case> cases = {
        {folder.path(), "is a folder, not a regular file"},
        {folder / "pipe", "is a FIFO, not a regular file"},
        {"/dev/zero", "is a device, not a regular file"},
        {folder / "huge.sim", "is 16777217 bytes, over the limit of 16 MiB for a replay"},
        {folder / "missing.sim", "cannot be opened"},
        {folder / "small.sim", ""},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.file.string());
        try {
            const auto replay = ScriptReplay::load(item.file);
            // Reached when loading succeeds, so a case that expected a refusal fails here. The
            // length 3 and the seed 7 come from the two lines of small.sim.
            EXPECT_EQ(item.said, "");
            EXPECT_EQ(replay.length(), 3u);
            EXPECT_EQ(replay.seed(), 7u);
        } catch (const std::invalid_argument& fault) {
            EXPECT_NE(item.said, "");
            EXPECT_NE(std::string(fault.what()).find(item.said), std::string::npos) << fault.what();
        }
    }
}

class WindowReplayTest : public ::testing::Test {
protected:
    void SetUp() override { m_layouts.loadFolder(shell::defaultAssetsFolder() / "symbols"); }

    runtime::LayoutLibrary m_layouts;
};

// The stored attempt ends its last tick on the completed frame; the window plays it the same.
TEST_F(WindowReplayTest, AStoredWinningAttemptCompletesItsLevelInTheWindowsLoop) {
    for (const char* symbol : {"GameLevel_1", "GameLevel_23"}) {
        SCOPED_TRACE(symbol);
        auto replay = ScriptReplay::load(kReplays / (std::string(symbol) + ".sim"));
        // The stored inputs fit the random numbers of their own seed; a script that names none
        // falls back to the platform's default.
        ReplayedGame game(m_layouts, replay.seed().value_or(
                                         platform::headless::HeadlessPlatform::Options{}.seed));
        game.play(replay);
        EXPECT_EQ(game.stage().find("playGame").currentFrame(), 10);
        // Guards against a script that completes some other level than the one its file is named
        // after.
        EXPECT_EQ(game.stage().find("playGame").clip()->symbol(), symbol);
    }
}

// A run recorded while it plays completes the level again when its recording is replayed, with
// the seed the recording names.
TEST_F(WindowReplayTest, ARecordedRunReplaysToTheSameCompletion) {
    auto stored = ScriptReplay::load(kReplays / "GameLevel_5.sim");
    // The seed 77 is passed here directly and the stored script's own seed is not consulted, so
    // the recording has to name 77 for the second run to match.
    ReplayedGame first(m_layouts, 77);
    InputRecording recording(first.stage(), 77, "");
    first.play(stored, &recording);
    // Stops here if the first run did not finish, since comparing a second run with it would then
    // prove nothing.
    ASSERT_EQ(first.stage().find("playGame").currentFrame(), 10);

    std::istringstream script(recording.script());
    ScriptReplay again(script);
    EXPECT_EQ(again.seed(), 77U);
    ReplayedGame second(m_layouts, *again.seed());
    second.play(again);
    EXPECT_EQ(second.stage().find("playGame").currentFrame(), 10);
    // The player's position is compared exactly, so a run that finishes by a slightly different
    // path is noticed as well.
    EXPECT_EQ(second.stage().find("playGame.player1").x(),
              first.stage().find("playGame.player1").x());
    EXPECT_EQ(second.stage().ticks(), first.stage().ticks());
}

// The recording names every input with its tick, as the scenario runner reads them.
TEST_F(WindowReplayTest, TheRecordingWritesInputsAfterTheTicksBeforeThem) {
    ReplayedGame game(m_layouts, 5);
    InputRecording recording(game.stage(), 5, "Level_2");
    for (int tick = 0; tick < 8; ++tick) {
        recording.beforeTick();
        game.stage().tick();
        // The jump happens after the fifth tick and before the sixth, outside any tick.
        if (game.stage().ticks() == 5) {
            game.stage().root()->gotoAndStop("Level_2");
        }
        if (game.stage().ticks() == 7) {
            // The event is posted after the seventh tick and waits in the platform's queue for the
            // eighth.
            game.stage().platform().events.post([&stage = game.stage()] { stage.stageMouseUp(); });
        }
    }
    const std::string script = recording.script();
    EXPECT_NE(script.find("# seed 5\n"), std::string::npos) << script;
    EXPECT_NE(script.find("tick 4\nset PlayerInfoHolder.Levels text 1\n"), std::string::npos)
        << script;
    EXPECT_NE(script.find("\nset PlayerInfoHolder.ControllerSwitch text "), std::string::npos)
        << script;
    // Each tick line counts the ticks since the input before it. With the 4 ticks checked above, 4
    // + 1 = 5 places the jump, 5 + 2 = 7 the mouse release, and the last 1 makes up the 8 rounds
    // of the loop.
    EXPECT_NE(script.find("\ntick 1\ngoto root Level_2 stop\ntick 2\nstageup\ntick 1\n"),
              std::string::npos)
        << script;
}

}  // namespace
}  // namespace bw::app

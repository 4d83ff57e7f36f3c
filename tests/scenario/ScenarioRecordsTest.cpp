/*
 * Checks that records are written and kept, first at the level of the store and then through whole
 * game runs. RecordingRecordStore passes writes on to another store and journals those that
 * succeed. The later test plays the game twice over the same records file, and the second run must
 * find what the first one saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/HeadlessDebugLog.h"
#include "platform/headless/HeadlessRecordStore.h"
#include "scenario/RecordingRecordStore.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/SimOptions.h"

namespace bw::scenario {
namespace {

TEST(ScenarioRecordsTest, JournalHoldsOnlyTheWritesTheStoreTook) {
    platform::headless::HeadlessDebugLog log;
    platform::headless::HeadlessRecordStore store(log);
    RecordingRecordStore recording(store);

    ASSERT_TRUE(recording.write({{"Best", "3"}, {"Name", "Ann"}}));
    // Makes just the next write fail; the one after it succeeds again.
    store.failNextWrite();
    EXPECT_FALSE(recording.write({{"Best", "4"}}));
    ASSERT_TRUE(recording.write({{"Best", "5"}}));

    const auto writes = recording.takeWrites();
    // The journal has one entry for each record, not for each call: two from the first write, none
    // from the refused one and one from the last.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].name + "=" + writes[0].gameinfo, "Best=3");
    EXPECT_EQ(writes[1].name + "=" + writes[1].gameinfo, "Name=Ann");
    EXPECT_EQ(writes[2].name + "=" + writes[2].gameinfo, "Best=5");
    EXPECT_TRUE(recording.takeWrites().empty());
    // Reads give the latest value taken, so the refused "4" leaves no trace. A name that was never
    // written reads as no value.
    EXPECT_EQ(recording.read("Best"), "5");
    EXPECT_EQ(recording.read("Name"), "Ann");
    EXPECT_EQ(recording.read("Other"), std::nullopt);
}

// What one run leaves behind: its exit code and all it wrote to the two streams.
struct GameRun {
    int code = 0;
    std::string out;
    std::string err;
};

// The game itself, as bouncewick-sim runs it, keeping its records in `records`.
GameRun runGame(std::istream& script, const std::filesystem::path& records) {
    SimOptions options;
    // The file is all that two runs have in common, since each call builds its own runner and
    // streams.
    options.records = records;
    std::ostringstream out;
    std::ostringstream err;
    ScenarioRunner runner(options, out, err);
    const int code = runner.run(script);
    return {code, out.str(), err.str()};
}

// Counts lines, not occurrences: a line counts once, and only if the prefix stands at its very
// start.
std::size_t linesStartingWith(const std::string& text, const std::string& prefix) {
    std::size_t count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        count += line.starts_with(prefix) ? 1 : 0;
    }
    return count;
}

TEST(ScenarioRecordsTest, ProgressStarsAndOptionsSurviveTheEndOfTheRun) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "scenario-game-records";
    // Records left over from an earlier test run would change the counts below, so the folder has
    // to go first.
    std::filesystem::remove_all(folder);
    const auto records = folder / "records.sqlite";

    std::ifstream saving(std::filesystem::path(BW_TEST_DATA_DIR) / "scenarios" /
                         "save_progress.sim");
    // Stops here if the scenario file cannot be opened, before an empty script is played.
    ASSERT_TRUE(saving);
    const GameRun first = runGame(saving, records);
    ASSERT_EQ(first.code, 0) << first.err;
    // World 1 alone, then the chain of every group but world 1 (3 + 30 + 30 + 2), then the options
    // again; after that all 95 records exist, 93 of them named "Level...".
    EXPECT_EQ(linesStartingWith(first.out, "write "), 30u + 65u + 2u) << first.out;
    EXPECT_EQ(linesStartingWith(first.out, "Level"), 93u) << first.out;

    // The first wait lets the game load before its values are checked. The second gives 20 more
    // ticks in which an unwanted write would show up in the printed list.
    std::istringstream loading(
        "tick 3\n"
        "expect PlayerInfoHolder.Levels text 2\n"
        "expect PlayerInfoHolder.Level1_1 text 2\n"
        "expect PlayerInfoHolder.Level1_2 text 0\n"
        "expect PlayerInfoHolder.SoundLevels text 0\n"
        "expect PlayerInfoHolder.ControllerSwitch text 0\n"
        "expect PlayerInfoHolder.saveSoundFX text 0\n"
        "expect PlayerInfoHolder.saveMusicFX text 0\n"
        "tick 20\n"
        "print writes\n"
        "print records\n");
    const GameRun second = runGame(loading, records);
    EXPECT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(second.err, "");
    // Loading alone must not save anything.
    EXPECT_EQ(linesStartingWith(second.out, "write "), 0u) << second.out;
    EXPECT_EQ(linesStartingWith(second.out, "Level1SavedData1 = 2"), 1u) << second.out;
    EXPECT_EQ(linesStartingWith(second.out, "LevelSelectData = 2"), 1u) << second.out;
    EXPECT_EQ(linesStartingWith(second.out, "SoundData = 0"), 1u) << second.out;
    // Looks at the files both runs left behind; none may carry the mark of a damaged database in
    // its name.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos);
    }
}

}  // namespace
}  // namespace bw::scenario

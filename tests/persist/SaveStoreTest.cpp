/*
 * Runs the game's start-up and resave commands tick by tick and checks three things: the texts in
 * the fields, the records written to the device and the frame where the save store stands. The
 * load happens in the third tick, so records must be kept on the device before that. A resave
 * command writes its first group at once, and a chain writes each further group four ticks later.
 * Reading the writes also empties their list, so each check covers only what was written since the
 * previous one.
 */
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/GameFixture.h"

namespace bw::testing {
namespace {

using Texts = std::map<std::string, std::string>;

// Every record of the save format with the field it holds, in the order of the load.
std::vector<std::pair<std::string, std::string>> everyRecord() {
    // The five single records come first, then 30 star slots for each of three worlds, 95 records
    // in all.
    std::vector<std::pair<std::string, std::string>> all = {{"LevelSelectData", "Levels"},
                                                            {"Level2SelectData", "Levels2"},
                                                            {"Level3SelectData", "Levels3"},
                                                            {"SoundData", "SoundLevels"},
                                                            {"CSwitchData", "ControllerSwitch"}};
    for (int world = 1; world <= 3; ++world) {
        for (int slot = 1; slot <= 30; ++slot) {
            const auto w = std::to_string(world);
            const auto k = std::to_string(slot);
            // World 2, slot 7 gives the record "Level2SavedData7" and the field "Level2_7".
            all.emplace_back("Level" + w + "SavedData" + k, "Level" + w + "_" + k);
        }
    }
    return all;
}

// writes, writtenNames and writesPerTick all drain the same list through takeWrites, so a write
// seen by one of them is gone for the others. A test that needs both names and texts has to keep
// the result of writes.
class SaveStoreTest : public GameFixture {
protected:
    // Looked up anew on each call rather than held, because restart replaces the stage the store
    // belongs to.
    runtime::Ref saveStore() { return find("PlayerInfoHolder.mySavedData"); }

    /// Puts records on the device as an earlier run would have left them.
    void keep(const Texts& records) {
        // Each record goes in as a write of its own, and a refused one fails the test here instead
        // of showing up later as a wrong field.
        for (const auto& [name, text] : records) {
            ASSERT_TRUE(m_platform.records().write({{name, text}}));
        }
        // Forgets these writes, so that a later check for no writes sees only what the game itself
        // wrote.
        m_platform.records().takeWrites();
    }

    /// The records written since the last call, as "NAME = TEXT", in writing order.
    std::vector<std::string> writes() {
        std::vector<std::string> lines;
        for (const auto& record : m_platform.records().takeWrites()) {
            lines.push_back(record.name + " = " + record.gameinfo);
        }
        return lines;
    }

    /// Names of the records written since the last call, in writing order.
    std::vector<std::string> writtenNames() {
        std::vector<std::string> names;
        for (const auto& record : m_platform.records().takeWrites()) {
            names.push_back(record.name);
        }
        return names;
    }

    /// Runs the start-up until the start-up follow-up has had its turn and forgets its writes.
    void startUpAndSettle() {
        // The load takes the third tick and the follow-up the seventh, so ten ticks cover both
        // when nothing was kept. With Level2SelectData at 1 and LevelSelectData at 2 the follow-up
        // would go on writing until tick 15, and ten would be too few.
        tick(10);
        m_platform.records().takeWrites();
    }

    /// Ends the run and starts the game again on the same device.
    void restart() {
        // The old stage is destroyed before the new one is built, so the two never run on the
        // platform together. The platform itself stays, and with it the records the next load
        // reads.
        m_stage.reset();
        m_stage = std::make_unique<runtime::Stage>(m_platform.platform(), layouts(), m_registry,
                                                   shell::kRootSymbol);
    }

    /// How many records each of the next `ticks` ticks writes (index 0: what was written before).
    std::vector<std::size_t> writesPerTick(int ticks) {
        // The result has one entry more than `ticks`: index 0 holds what a command wrote before
        // the first tick, and index n what the n-th tick wrote.
        std::vector<std::size_t> counts{m_platform.records().takeWrites().size()};
        for (int i = 0; i < ticks; ++i) {
            tick();
            counts.push_back(m_platform.records().takeWrites().size());
        }
        return counts;
    }
};

TEST_F(SaveStoreTest, FirstRunLeavesEveryFieldAtItsStartTextAndRestsAtFrameTen) {
    // Two ticks are not enough: the load runs in the third, so every test that looks at loaded
    // fields ticks three times first.
    tick(3);
    EXPECT_EQ(saveStore().currentFrame(), 6);  // the whole load ran in the tick of "loadData"
    EXPECT_TRUE(saveStore().playing());
    for (const auto& [name, text] : Texts{{"Levels", "1"},
                                          {"Levels2", "0"},
                                          {"Levels3", "0"},
                                          {"Level1_1", "0"},
                                          {"Level2_27", "0"},
                                          {"Level3_30", "0"},
                                          {"SoundLevels", "1"},
                                          {"ControllerSwitch", "1"},
                                          {"saveSoundFX", "0.6"},
                                          {"saveMusicFX", "0.4"}}) {
        EXPECT_EQ(field(name).text(), text) << name;
    }
    // Ticks 4 to 7 take the store from frame 6 to frame 10, one frame per tick.
    tick(4);
    EXPECT_EQ(saveStore().currentFrame(), 10);
    EXPECT_FALSE(saveStore().playing());
    // Twenty more ticks show that the store really rests there and that a first run writes and
    // logs nothing.
    tick(20);
    EXPECT_EQ(saveStore().currentFrame(), 10);
    EXPECT_EQ(writes(), std::vector<std::string>{});
    EXPECT_EQ(m_platform.log().takeLines(), std::vector<std::string>{});
}

TEST_F(SaveStoreTest, LoadPutsEveryRecordIntoItsOwnFieldUnchanged) {
    Texts kept;
    for (const auto& [record, field] : everyRecord()) {
        // Each text names its own record, so two records loaded into each other's fields would be
        // noticed.
        kept[record] = "<" + record + ">";
    }
    kept["Level2SelectData"] = " 0 ";  // not examined: kept with its blanks, and not equal to 1
    keep(kept);

    tick(3);

    for (const auto& [record, name] : everyRecord()) {
        EXPECT_EQ(field(name).text(), kept[record]) << record;
    }
    // Goes past the seventh tick, where the follow-up would write world 2 if its field compared
    // equal to 1.
    tick(10);
    EXPECT_EQ(writes(), std::vector<std::string>{});
}

// Stray bytes are dropped one sequence at a time and the well-formed rest is loaded. Each damaged
// record costs one log line, even if it holds several bad sequences, as "Level1SavedData1" does.
TEST_F(SaveStoreTest, RecordsThatAreNotUtf8LoadWithoutTheirStrayBytesWithOneLineEach) {
    struct Case {
        const char* record;
        const char* field;
        std::string kept;
        std::string loaded;
    };
    // The literal of "Level2SelectData" is split because a hex escape takes every hex digit that
    // follows, and "2" would become part of it. The last case already holds a well-formed
    // replacement character, which must load unchanged and without a log line.
    const std::vector<Case> cases = {
        {"LevelSelectData", "Levels", "3\xff", "3"},
        {"Level2SelectData", "Levels2",
         "\xc0\xaf"
         "2",
         "2"},
        // A surrogate and a cut-off sequence around a well-formed character.
        {"Level1SavedData1", "Level1_1", "\xed\xa0\x80\xc3\xa9\xe2\x82", "\xc3\xa9"},
        // Nothing of it is text: the field keeps its start text.
        {"SoundData", "SoundLevels", "\x80\x80", "1"},
        {"CSwitchData", "ControllerSwitch", "0 \xef\xbf\xbd", "0 \xef\xbf\xbd"},
    };
    Texts kept;
    for (const auto& c : cases) {
        kept[c.record] = c.kept;
    }
    keep(kept);

    tick(3);

    for (const auto& c : cases) {
        EXPECT_EQ(field(c.field).text(), c.loaded) << c.record;
    }
    const auto lines = m_platform.log().takeLines();
    // Four of the five cases change while loading.
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& c : cases) {
        // The quotes around the name make the whole name match, not just the start of a longer one
        // such as "Level1SavedData10".
        const auto count = std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.find(std::string("\"") + c.record + "\"") != std::string::npos;
        });
        EXPECT_EQ(count, c.kept == c.loaded ? 0 : 1) << c.record;
    }
}

struct LoadCase {
    const char* name;
    // Records on the device before the start; a record not listed was never written.
    Texts kept;
    Texts fields;  // what the fields hold after the load
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

class Save_DataLoadTest : public SaveStoreTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Save_DataLoadTest, RecordsNeverWrittenLeaveTheirFieldsAlone) {
    // Has to come before the first ticks, since the load reads the device only in the third.
    keep(GetParam().kept);
    tick(3);
    for (const auto& [name, text] : GetParam().fields) {
        EXPECT_EQ(field(name).text(), text) << name;
    }
}

// The volumes become 0 when the loaded sound text compares equal to zero as a number: "0", "0.0"
// and the empty text do, "off" does not. Without a sound record the field keeps "1" and the
// volumes stay at 0.6 and 0.4.
INSTANTIATE_TEST_SUITE_P(
    Records, Save_DataLoadTest,
    ::testing::Values(
        // Sound switched off before any level was finished, then the game restarted. The
        // volumes follow the loaded option, or the sound plays while the switch says "off".
        LoadCase{"OptionsWithoutProgress",
                 {{"SoundData", "0"}, {"CSwitchData", "0"}},
                 {{"SoundLevels", "0"},
                  {"ControllerSwitch", "0"},
                  {"saveSoundFX", "0"},
                  {"saveMusicFX", "0"},
                  {"Levels", "1"},
                  {"Levels2", "0"},
                  {"Level1_1", "0"}}},
        LoadCase{"SoundOnKeepsTheStartVolumes",
                 {{"SoundData", "1"}},
                 {{"SoundLevels", "1"}, {"saveSoundFX", "0.6"}, {"saveMusicFX", "0.4"}}},
        LoadCase{"SoundOffWrittenAsAnotherNumeral",
                 {{"SoundData", "0.0"}},
                 {{"SoundLevels", "0.0"}, {"saveSoundFX", "0"}, {"saveMusicFX", "0"}}},
        LoadCase{"SoundTextThatIsNoNumberIsNotOff",
                 {{"SoundData", "off"}},
                 {{"SoundLevels", "off"}, {"saveSoundFX", "0.6"}, {"saveMusicFX", "0.4"}}},
        // A record holding the empty text was written: it loads as the empty text.
        LoadCase{"EmptyTextsLoadAsEmpty",
                 {{"LevelSelectData", ""}, {"Level1SavedData3", ""}, {"SoundData", ""}},
                 {{"Levels", ""},
                  {"Level1_3", ""},
                  {"Level1_4", "0"},
                  {"SoundLevels", ""},
                  {"saveSoundFX", "0"},
                  {"saveMusicFX", "0"}}},
        LoadCase{"ProgressWithoutStars",
                 {{"LevelSelectData", "7"}, {"Level3SelectData", "0"}},
                 {{"Levels", "7"},
                  {"Levels3", "0"},
                  {"Level1_6", "0"},
                  {"SoundLevels", "1"},
                  {"ControllerSwitch", "1"}}}),
    [](const auto& test) { return std::string(test.param.name); });

struct StartUpCase {
    const char* name;
    Texts kept;
    std::vector<std::size_t> perTick;  // records written in each tick after the load's tick
};

void PrintTo(const StartUpCase& c, std::ostream* out) {
    *out << c.name;
}

class Save_DataStartUpTest : public SaveStoreTest,
                             public ::testing::WithParamInterface<StartUpCase> {};

// The load's own tick is index 0, so index 4 is the seventh tick of the run. From there the group
// behaves like a resave of world 2: with Levels at 2 it goes on to world 3 at index 8 and to the
// two option records at index 12.
TEST_P(Save_DataStartUpTest, WorldTwoOpenWritesItsGroupBackFourTicksAfterTheLoad) {
    keep(GetParam().kept);
    tick(3);
    EXPECT_EQ(writesPerTick(14), GetParam().perTick);
}

INSTANTIATE_TEST_SUITE_P(
    Levels2, Save_DataStartUpTest,
    ::testing::Values(StartUpCase{"WorldOneAtOne",
                                  {{"Level2SelectData", "1"}},
                                  {0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      StartUpCase{"WorldOneAtTwo",
                                  {{"Level2SelectData", "1"}, {"LevelSelectData", "2"}},
                                  {0, 0, 0, 0, 30, 0, 0, 0, 30, 0, 0, 0, 2, 0, 0}},
                      StartUpCase{"WorldTwoClosed",
                                  {{"Level2SelectData", "0"}, {"LevelSelectData", "2"}},
                                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaveStoreTest, StartUpFollowUpWritesTheLoadedStarsOfWorldTwo) {
    keep({{"Level2SelectData", "1"}, {"Level2SavedData1", "3"}, {"Level2SavedData30", "2"}});
    // Three ticks up to the load and four more up to the follow-up, so the group has just been
    // written.
    tick(7);
    const auto written = writes();
    ASSERT_EQ(written.size(), 30u);
    EXPECT_EQ(written.front(), "Level2SavedData1 = 3");
    // Slot 2 had no record, so its start text is written: the group always holds all 30 slots, not
    // only the changed ones.
    EXPECT_EQ(written[1], "Level2SavedData2 = 0");
    EXPECT_EQ(written.back(), "Level2SavedData30 = 2");
}

struct ChainCase {
    const char* name;
    const char* levels;
    // Records written per tick, with index 0 for the command itself, which writes before any tick.
    std::vector<std::size_t> perTick;
};

void PrintTo(const ChainCase& c, std::ostream* out) {
    *out << c.name;
}

class Save_DataChainTest : public SaveStoreTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(Save_DataChainTest, ReSaveDataGoesOnToTheOtherWorldsOnlyWhileLevelsIsTwo) {
    startUpAndSettle();
    field("Levels").setText(GetParam().levels);
    // Jumping to the label runs that frame at once, which is why the three progress records are
    // already counted at index 0.
    saveStore().gotoAndPlay("reSaveData");
    EXPECT_EQ(writesPerTick(16), GetParam().perTick);
}

// Levels is compared as a number, so "2.0" continues the chain just as "2" does. With "1" or "3"
// only the three progress records are written.
INSTANTIATE_TEST_SUITE_P(
    Levels, Save_DataChainTest,
    ::testing::Values(ChainCase{"Two", "2", {3, 0, 0, 0, 30, 0, 0, 0, 30, 0, 0, 0, 2, 0, 0, 0, 0}},
                      ChainCase{"TwoWrittenAsDecimal",
                                "2.0",
                                {3, 0, 0, 0, 30, 0, 0, 0, 30, 0, 0, 0, 2, 0, 0, 0, 0}},
                      ChainCase{"Three", "3", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      ChainCase{"One", "1", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaveStoreTest, ReSaveDataAtLevelsTwoWritesEveryGroupButWorldOneInOrder) {
    startUpAndSettle();
    field("Levels").setText("2");
    field("Levels2").setText("1");
    field("Level2_7").setText("2");
    field("SoundLevels").setText("0");
    saveStore().gotoAndPlay("reSaveData");
    // Read without a tick in between, which also empties the list, so the later check starts at
    // world 2.
    EXPECT_EQ(writes(), (std::vector<std::string>{"LevelSelectData = 2", "Level2SelectData = 1",
                                                  "Level3SelectData = 0"}));
    // Stops halfway through the four-tick pause before world 2 is written, six ticks before world
    // 3 is.
    tick(2);
    // Changed during the pause: the later group writes the newer text.
    field("Level3_30").setText("3");
    // Twelve ticks since the command: world 2 is written at the fourth, world 3 at the eighth and
    // the options at the twelfth.
    tick(10);

    std::vector<std::string> expected;
    for (int world : {2, 3}) {
        for (int slot = 1; slot <= 30; ++slot) {
            expected.push_back("Level" + std::to_string(world) + "SavedData" +
                               std::to_string(slot));
        }
    }
    expected.insert(expected.end(), {"SoundData", "CSwitchData"});
    const auto written = writes();
    // 30 slots of world 2, 30 of world 3 and the two options.
    ASSERT_EQ(written.size(), 62u);
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Cuts the line at " = " so that only the order of the names is compared; the texts that
        // matter are checked below.
        EXPECT_EQ(written[i].substr(0, written[i].find(" = ")), expected[i]);
    }
    EXPECT_EQ(written[6], "Level2SavedData7 = 2");
    EXPECT_EQ(written[59], "Level3SavedData30 = 3");
    EXPECT_EQ(written[60], "SoundData = 0");
    EXPECT_EQ(written[61], "CSwitchData = 1");
    EXPECT_EQ(saveStore().currentFrame(), 58);
    EXPECT_FALSE(saveStore().playing());
}

TEST_F(SaveStoreTest, ReSaveLevelOneTwoTicksIntoAChainDropsTheRestOfTheChain) {
    startUpAndSettle();
    field("Levels").setText("2");
    field("Level1_1").setText("3");
    saveStore().gotoAndPlay("reSaveData");
    EXPECT_EQ(writtenNames().size(), 3u);
    tick(2);
    // The store has a single playing position. Jumping away from the pause before world 2 means
    // that frame is never reached, although Levels is still 2.
    saveStore().gotoAndPlay("reSaveLevel1");
    const auto written = writes();
    ASSERT_EQ(written.size(), 30u);
    EXPECT_EQ(written.front(), "Level1SavedData1 = 3");
    EXPECT_EQ(written.back(), "Level1SavedData30 = 0");
    // 21 zeros stand for index 0 and the 20 ticks after it. World 1 starts no chain of its own.
    EXPECT_EQ(writesPerTick(20), std::vector<std::size_t>(21, 0));
    EXPECT_EQ(saveStore().currentFrame(), 22);
}

TEST_F(SaveStoreTest, ReSaveSoundInSuccessiveTicksWritesTheTextsOfEachTick) {
    startUpAndSettle();
    field("SoundLevels").setText("0");
    saveStore().gotoAndPlay("reSaveSound");
    tick();
    field("SoundLevels").setText("1");
    field("ControllerSwitch").setText("0");
    saveStore().gotoAndPlay("reSaveSound");
    // Each command took the texts as they were when it was given, so the second pair does not
    // replace the first.
    EXPECT_EQ(writes(), (std::vector<std::string>{"SoundData = 0", "CSwitchData = 1",
                                                  "SoundData = 1", "CSwitchData = 0"}));
    // Nothing is left over to be written later.
    tick(20);
    EXPECT_EQ(writes(), std::vector<std::string>{});
}

TEST_F(SaveStoreTest, CommandsFromTheGameReachTheirWritingFrames) {
    startUpAndSettle();
    // A level finished with enough stars asks for the world-1 group, the completed screen for the
    // progress group; the state store's frame 6 is the one resave entry on the store itself.
    field("Level1_2").setText("1");
    saveStore().gotoAndPlay("reSaveLevel1");
    saveStore().gotoAndPlay("reSaveLevel1");
    // Two commands without a tick between them each write all 30 slots; the second is not merged
    // with the first.
    EXPECT_EQ(writtenNames().size(), 60u);
    find("PlayerInfoHolder").gotoAndPlay(6);
    EXPECT_EQ(writtenNames(), (std::vector<std::string>{"LevelSelectData", "Level2SelectData",
                                                        "Level3SelectData"}));
    // Frame 6 has already sent the state store back to frame 5, without a tick.
    EXPECT_EQ(find("PlayerInfoHolder").currentFrame(), 5);
}

TEST_F(SaveStoreTest, ReSaveLevelTwoGoesOnWhileLevelsIsTwo) {
    startUpAndSettle();
    saveStore().gotoAndPlay("reSaveLevel2");
    // Levels still has its start text "1" here, so the world 2 group stands alone.
    EXPECT_EQ(writesPerTick(10), (std::vector<std::size_t>{30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    field("Levels").setText("2");
    saveStore().gotoAndPlay("reSaveLevel2");
    // Entering at world 2 leaves world 3 four ticks later and the options eight ticks later.
    EXPECT_EQ(writesPerTick(10), (std::vector<std::size_t>{30, 0, 0, 0, 30, 0, 0, 0, 2, 0, 0}));
}

TEST_F(SaveStoreTest, ARefusedGroupIsLoggedAndTheChainGoesOn) {
    startUpAndSettle();
    field("Levels").setText("2");
    m_platform.records().failNextWrite();
    saveStore().gotoAndPlay("reSaveData");
    // One refusal takes all three progress records with it, because a group is handed over as a
    // single write.
    EXPECT_EQ(writtenNames(), std::vector<std::string>{});
    EXPECT_EQ(m_platform.log().takeLines().size(), 1u);
    tick(4);
    // The refusal does not stop the store: world 2 follows after the usual four ticks.
    EXPECT_EQ(writtenNames().size(), 30u);
    // The refused group is not tried again in the meantime.
    EXPECT_EQ(m_platform.records().all().count("LevelSelectData"), 0u);
}

TEST_F(SaveStoreTest, SavedTextsAreLoadedAgainAtTheNextStart) {
    startUpAndSettle();
    // A reserve slot that nothing else changes still travels with its group.
    field("Level1_27").setText("2");
    field("Level1_25").setText("3");
    field("Levels").setText("25");
    field("SoundLevels").setText("0");
    field("ControllerSwitch").setText("0");
    // All three commands write at once, so no tick is needed between them, and with Levels at 25
    // no chain follows.
    saveStore().gotoAndPlay("reSaveLevel1");
    saveStore().gotoAndPlay("reSaveData");
    saveStore().gotoAndPlay("reSaveSound");
    const auto written = writes();
    EXPECT_NE(std::find(written.begin(), written.end(), "Level1SavedData27 = 2"), written.end());

    restart();
    // The new stage starts from the beginning and needs its own three ticks to load.
    tick(3);
    for (const auto& [name, text] : Texts{{"Level1_27", "2"},
                                          {"Level1_25", "3"},
                                          {"Level1_26", "0"},
                                          {"Levels", "25"},
                                          {"SoundLevels", "0"},
                                          {"ControllerSwitch", "0"},
                                          {"saveSoundFX", "0"},
                                          {"saveMusicFX", "0"}}) {
        EXPECT_EQ(field(name).text(), text) << name;
    }
}

}  // namespace
}  // namespace bw::testing

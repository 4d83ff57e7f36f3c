/*
 * Checks the SQLite record store against real files in a temporary folder: ordinary reads and
 * writes, files it must refuse, damaged files it must move aside, and files that are held,
 * read-only or hit by a full disk. Tables of cases pair a label with a function that prepares the
 * file, and a parameterized test runs the same checks over each entry. The usual path is to
 * prepare the file, remember its bytes, open the store, then compare records, log lines and bytes.
 * Cases that could hang, crash or change process limits run in a forked child and answer through
 * its exit status.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/native/sqlite/RawConnection.h"
#include "platform/native/sqlite/SqliteRecordStore.h"
#include "support/RecordingLog.h"
#include "support/Unprivileged.h"

namespace bw::platform::native {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using RecordingLog = bw::testing::RecordingLog;

// A file that cannot be opened reads as an empty string, so a caller comparing before and after
// has to know that the file was there.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    // Opening for both input and output keeps the existing bytes, so a few can be overwritten in
    // the middle, but it fails if the file is missing. The second open then creates it.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) {
        out.open(file, std::ios::binary | std::ios::out);
    }
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string randomBytes(std::size_t count) {
    // The fixed seed gives the same bytes at each call, so a failure can be repeated.
    std::mt19937 generator(20240611);
    // The distribution is over int because the standard does not allow char types there.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (auto& b : bytes) {
        b = static_cast<char>(byte(generator));
    }
    return bytes;
}

class SqliteRecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder =
            fs::temp_directory_path() / ("bw-records-" + std::to_string(std::random_device()()));
        ASSERT_TRUE(fs::create_directory(m_folder));
        // The folder "saves" is deliberately left unmade: opening the store has to create it.
        m_file = m_folder / "saves" / "records.db";
    }

    void TearDown() override { fs::remove_all(m_folder); }

    std::unique_ptr<SqliteRecordStore> openStore(
        std::chrono::milliseconds busyTimeout = SqliteRecordStore::kDefaultBusyTimeout) {
        // Messages go to m_log, which lives as long as the test, so lines from several stores add
        // up there.
        auto store = SqliteRecordStore::open(m_file, m_log, busyTimeout);
        EXPECT_NE(store, nullptr) << (m_log.lines.empty() ? "" : m_log.lines.back());
        return store;
    }

    fs::path m_folder;
    fs::path m_file;
    RecordingLog m_log;
};

TEST_F(SqliteRecordStoreTest, TextsSurviveClosingAndReopeningByteForByte) {
    // The bytes \xff\xfe are not valid UTF-8 and must come back unchanged. The space after \xfe
    // matters, since the letter e would otherwise be read as another hex digit. The "tail" after
    // 200000 characters would reveal a text that was cut short.
    const std::vector<Record> records = {
        {"best", "1250"},
        {"empty", ""},
        {"", "a record without a name"},
        {"unicode", "Zoë — 最高 🎈"},
        {"it's \"quoted\"", "'); DROP TABLE records; --"},
        {"binaryish", "\x01\x02\t\r\n\x7f\xff\xfe end"},
        {"long", std::string(200000, 'w') + "tail"},
    };
    // The temporary store closes at the end of the statement, so the reads below come from the
    // file.
    ASSERT_TRUE(openStore()->write(records));

    auto store = openStore();
    for (const auto& record : records) {
        SCOPED_TRACE(record.name);
        EXPECT_EQ(store->read(record.name), record.gameinfo);
    }
    EXPECT_TRUE(m_log.lines.empty());
}

TEST_F(SqliteRecordStoreTest, NamesNeverWrittenReadAsNothing) {
    auto store = openStore();
    EXPECT_EQ(store->read("best"), std::nullopt);

    ASSERT_TRUE(store->write({{"best", "10"}}));
    // Other case, a trailing space, a shorter prefix and the empty name: a lookup has to match the
    // whole name exactly.
    for (const char* name : {"Best", "best ", "bes", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(store->read(name), std::nullopt);
    }
    EXPECT_TRUE(m_log.lines.empty());
}

TEST_F(SqliteRecordStoreTest, LaterRecordsReplaceEarlierOnesInGroupOrder) {
    ASSERT_TRUE(openStore()->write({{"best", "10"}, {"sound", "on"}, {"best", "20"}}));
    ASSERT_TRUE(openStore()->write({{"best", "30"}}));

    auto store = openStore();
    EXPECT_EQ(store->read("best"), "30");
    EXPECT_EQ(store->read("sound"), "on");
    const auto all = store->all();
    ASSERT_TRUE(all.has_value());
    // Three writes of "best", two of them in one group, must leave a single row beside "sound".
    ASSERT_EQ(all->size(), 2U);
    EXPECT_EQ((*all)[0].name, "best");
    EXPECT_EQ((*all)[1].gameinfo, "on");
}

TEST_F(SqliteRecordStoreTest, StoresSharingAFileSeeEachOthersWrites) {
    auto first = openStore();
    // Both stores stay open throughout, so one that answered from its own old copy would miss the
    // other's writes.
    auto second = openStore();

    ASSERT_TRUE(first->write({{"best", "10"}}));
    EXPECT_EQ(second->read("best"), "10");
    ASSERT_TRUE(second->write({{"best", "20"}, {"sound", "off"}}));
    EXPECT_EQ(first->read("best"), "20");
    ASSERT_TRUE(first->write({{"sound", "on"}}));

    EXPECT_EQ(second->read("sound"), "on");
    EXPECT_TRUE(m_log.lines.empty());
}

TEST_F(SqliteRecordStoreTest, GroupFailingHalfwayChangesNoneOfItsRecords) {
    auto store = openStore();
    ASSERT_TRUE(store->write({{"best", "10"}}));
    // Lets the group's first record in, then refuses its second.
    RawConnection(m_file).run(
        "CREATE TRIGGER refuse_sound BEFORE INSERT ON records WHEN NEW.name = 'sound' "
        "BEGIN SELECT RAISE(ABORT, 'sound refused'); END");

    // Best = 99 gets in before the trigger refuses "sound", so the whole group has to be undone
    // and best must return to 10.
    EXPECT_FALSE(store->write({{"best", "99"}, {"sound", "off"}, {"music", "on"}}));

    ASSERT_EQ(m_log.lines.size(), 1u);
    EXPECT_NE(m_log.lines[0].find(m_file.string()), std::string::npos) << m_log.lines[0];
    EXPECT_NE(m_log.lines[0].find("sound refused"), std::string::npos) << m_log.lines[0];
    auto reopened = openStore();
    // The failing store could still see its own unfinished changes, while the second one sees what
    // was committed. Both must agree on the old state.
    for (auto* view : {store.get(), reopened.get()}) {
        EXPECT_EQ(view->read("best"), "10");
        EXPECT_EQ(view->read("sound"), std::nullopt);
        EXPECT_EQ(view->read("music"), std::nullopt);
    }
    // A transaction left open by the failure would show here: this write would fail or stay
    // invisible to the other connection.
    EXPECT_TRUE(store->write({{"music", "on"}}));
    EXPECT_EQ(reopened->read("music"), "on");
}

TEST_F(SqliteRecordStoreTest, FileHeldByAnotherWriterFailsTheWriteWithOneLineAndStillReads) {
    // The short timeout keeps the refused write below from waiting long for the locker.
    auto store = openStore(20ms);
    ASSERT_TRUE(store->write({{"best", "10"}}));
    RawConnection locker(m_file);
    locker.run("BEGIN EXCLUSIVE");
    locker.run("INSERT OR REPLACE INTO records VALUES ('best', '50')");

    // Fails on the lock itself, before any record is changed, so the reads further down still give
    // 10 and nothing.
    EXPECT_FALSE(store->write({{"best", "99"}, {"sound", "off"}}));
    EXPECT_EQ(m_log.lines.size(), 1u);
    // The write-ahead log lets readers see the last commit while another connection writes.
    EXPECT_EQ(store->read("best"), "10");
    EXPECT_EQ(m_log.lines.size(), 1u);

    locker.run("ROLLBACK");
    EXPECT_EQ(store->read("best"), "10");
    EXPECT_EQ(store->read("sound"), std::nullopt);
    // The same store must work again after a refusal, without being reopened.
    EXPECT_TRUE(store->write({{"sound", "off"}}));
    EXPECT_EQ(store->read("sound"), "off");
    EXPECT_EQ(m_log.lines.size(), 1u);
}

// One way in which a plain open() must fail. The members are bare function pointers, so the
// lambdas in the table cannot capture anything.
struct UnusableFile {
    const char* label;
    // Makes `file` (and the folders above it) unusable as a record file.
    void (*spoil)(const fs::path& file);
    // The path whose bytes the store must leave as they were: the file or what blocks it.
    fs::path (*untouched)(const fs::path& file);
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const UnusableFile& unusable, std::ostream* out) {
    *out << unusable.label;
}

fs::path theFile(const fs::path& file) {
    return file;
}

fs::path itsFolder(const fs::path& file) {
    return file.parent_path();
}

void createDatabase(const fs::path& file, const char* sql) {
    fs::create_directories(file.parent_path());
    // The connection is a temporary and closes at the end of the statement, so the caller can then
    // alter the file's bytes without an open connection in the way.
    RawConnection(file).run(sql);
}

const UnusableFile kUnusableFiles[] = {
    {"NotADatabase",
     [](const fs::path& file) {
         fs::create_directories(file.parent_path());
         writeBytes(file, randomBytes(8192));
     },
     theFile},
    {"DamagedTablePages",
     [](const fs::path& file) {
         // Two hundred rows of about 100 characters take over 20000 bytes, so with pages of 4096
         // the table spreads over several pages and the overwritten one belongs to its data.
         createDatabase(file,
                        "PRAGMA page_size = 4096;"
                        "CREATE TABLE records(name TEXT PRIMARY KEY, gameinfo TEXT NOT NULL);"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                        "WHERE i < 200) INSERT INTO records SELECT 'name' || i, "
                        "printf('%.100c', 'x') FROM n;");
         // Page 1 holds the header and the schema; the table's pages follow it.
         writeBytes(file, randomBytes(4096), 4096);
     },
     theFile},
    {"TableWithOtherColumns",
     [](const fs::path& file) {
         createDatabase(file, "CREATE TABLE records(id INTEGER PRIMARY KEY, score INTEGER)");
     },
     theFile},
    {"TableWithoutKey",
     [](const fs::path& file) {
         // Right columns, but nothing here keeps a name unique, so replacing a record by name
         // could not work.
         createDatabase(file, "CREATE TABLE records(name TEXT, gameinfo TEXT NOT NULL)");
     },
     theFile},
    {"FolderIsARegularFile",
     [](const fs::path& file) { writeBytes(file.parent_path(), "not a folder"); }, itsFolder},
};

class SqliteRecordStoreOpenTest : public SqliteRecordStoreTest,
                                  public ::testing::WithParamInterface<UnusableFile> {};

// Opening must fail with one line that names the file, and must not repair, convert or move
// anything.
TEST_P(SqliteRecordStoreOpenTest, RefusesTheFileWithOneLineAndLeavesItAsItWas) {
    GetParam().spoil(m_file);
    const fs::path untouched = GetParam().untouched(m_file);
    const std::string before = readBytes(untouched);
    // An empty text would mean that there was nothing to read, and the comparison at the end would
    // then pass without proving anything.
    ASSERT_FALSE(before.empty());

    EXPECT_EQ(SqliteRecordStore::open(m_file, m_log), nullptr);

    ASSERT_EQ(m_log.lines.size(), 1u);
    EXPECT_NE(m_log.lines[0].find(m_file.string()), std::string::npos) << m_log.lines[0];
    EXPECT_EQ(readBytes(untouched), before);
}

// The labels become part of the test names, so they must be unique within the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Unusable, SqliteRecordStoreOpenTest, ::testing::ValuesIn(kUnusableFiles),
                         [](const auto& test) { return std::string(test.param.label); });

// 2026-12-24 10:15:00 local time, the moment of every damaged file's finding below.
std::chrono::system_clock::time_point findingTime() {
    std::tm local{};
    // The C time structure counts years from 1900 and months from zero, so 2026 is stored as 126
    // and December as 11.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 24;
    local.tm_hour = 10;
    local.tm_min = 15;
    // A negative value lets mktime work out whether daylight saving applies, so the hour stays 10
    // in the machine's own time zone.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The suffix expected for findingTime(), written in local time. The two have to be changed
// together.
constexpr const char* kStamp = ".damaged-20261224T101500";

fs::path named(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    // Appends to the file name itself, giving records.db-wal, where the / operator would have made
    // a path inside a folder.
    result += suffix;
    return result;
}

// What stands under a path, to compare before and after: the bytes of a file, or the names and
// bytes of a folder's files.
std::string contentOf(const fs::path& path) {
    if (!fs::is_directory(path)) {
        return readBytes(path);
    }
    std::string listing;
    // Iteration order is unspecified, but the one folder compared through here holds a single
    // file, so its listing is stable.
    for (const auto& entry : fs::directory_iterator(path)) {
        listing += entry.path().filename().string() + ":" + readBytes(entry.path()) + ";";
    }
    return listing;
}

// One kind of damage that openOrSetAside() must move out of the way before it starts afresh.
struct DamagedFile {
    const char* label;
    void (*spoil)(const fs::path& file);
};

void PrintTo(const DamagedFile& damaged, std::ostream* out) {
    *out << damaged.label;
}

// The test on name clashes takes the first entry by its index and reads it as a file, so an entry
// that makes a regular file has to stay first.
const DamagedFile kDamagedFiles[] = {
    {"RandomBytes",
     [](const fs::path& file) {
         fs::create_directories(file.parent_path());
         writeBytes(file, randomBytes(8192));
     }},
    {"TruncatedDatabase",
     [](const fs::path& file) {
         createDatabase(file,
                        "PRAGMA page_size = 4096;"
                        "CREATE TABLE records(name TEXT PRIMARY KEY, gameinfo TEXT NOT NULL);"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                        "WHERE i < 200) INSERT INTO records SELECT 'name' || i, "
                        "printf('%.100c', 'x') FROM n;");
         // The first page with the header and the schema survives, but pages that the table refers
         // to are gone.
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"FolderWhereTheFileShouldBe",
     [](const fs::path& file) {
         // Makes a folder with the record file's own name. The file inside shows whether the
         // folder was moved with all its contents.
         fs::create_directories(file);
         writeBytes(file / "inside.txt", "a player's own file");
     }},
    // The quick check passes this one: only the full check compares an index with its table.
    {"IndexDisagreeingWithItsTable",
     [](const fs::path& file) {
         // The last statement changes only the stored text of the index, not its entries. These
         // still hold the texts '1', '2', '3', while the schema now says they are the names 'a',
         // 'b', 'c'.
         createDatabase(file,
                        "CREATE TABLE records(name TEXT PRIMARY KEY, gameinfo TEXT NOT NULL);"
                        "CREATE INDEX by_text ON records(gameinfo);"
                        "INSERT INTO records VALUES ('a', '1'), ('b', '2'), ('c', '3');"
                        "PRAGMA writable_schema = ON;"
                        "UPDATE sqlite_master SET sql = 'CREATE INDEX by_text ON records(name)' "
                        "WHERE name = 'by_text';");
     }},
    {"TableWithOtherColumns",
     [](const fs::path& file) {
         // SQLite itself finds nothing wrong with this database. It counts as damaged because its
         // table cannot hold the records.
         createDatabase(file, "CREATE TABLE records(id INTEGER PRIMARY KEY, score INTEGER)");
     }},
    // The logs beside a damaged database belong to it and go aside with it.
    {"DamagedWithItsLogs",
     [](const fs::path& file) {
         fs::create_directories(file.parent_path());
         writeBytes(file, randomBytes(4096));
         writeBytes(named(file, "-wal"), "the log of the damaged file");
         writeBytes(named(file, "-shm"), "its shared memory");
     }},
};

class SqliteRecordStoreSetAsideTest : public SqliteRecordStoreTest,
                                      public ::testing::WithParamInterface<DamagedFile> {};

// The old file must survive byte for byte under the stamped name, while an empty store takes its
// place and works.
TEST_P(SqliteRecordStoreSetAsideTest, KeepsTheDamagedFileAsideAndStartsAFreshStore) {
    GetParam().spoil(m_file);
    std::map<std::string, std::string> before;
    // The shared-memory index is scratch space that SQLite rebuilds; it only has to go along.
    const bool hadIndex = fs::exists(named(m_file, "-shm"));
    // The empty suffix stands for the file itself, so the map holds the main file and, where there
    // is one, its log.
    for (const char* suffix : {"", "-wal"}) {
        if (fs::exists(named(m_file, suffix))) {
            before[suffix] = contentOf(named(m_file, suffix));
        }
    }

    auto store = SqliteRecordStore::openOrSetAside(m_file, m_log, findingTime());

    ASSERT_NE(store, nullptr);
    const fs::path aside = named(m_file, kStamp);
    ASSERT_EQ(m_log.lines.size(), 1u);
    // The trailing space matters: the new name starts with the old path, so without it a line that
    // gave just the new name would pass as well.
    EXPECT_NE(m_log.lines[0].find(m_file.string() + " "), std::string::npos) << m_log.lines[0];
    EXPECT_NE(m_log.lines[0].find(aside.string()), std::string::npos) << m_log.lines[0];
    for (const auto& [suffix, content] : before) {
        // A plain comparison inside EXPECT_TRUE keeps thousands of binary bytes out of the failure
        // message.
        EXPECT_TRUE(contentOf(named(aside, suffix)) == content) << "kept as it was: " << suffix;
    }
    EXPECT_EQ(fs::exists(named(aside, "-shm")), hadIndex);
    EXPECT_EQ(store->read("best"), std::nullopt);
    ASSERT_TRUE(store->write({{"best", "10"}}));
    // Closes the store, so the next one has to find the record in the file.
    store.reset();

    EXPECT_EQ(openStore()->read("best"), "10");
    // Compared a second time because writing to, closing and reopening the fresh store must not
    // touch the files kept aside.
    for (const auto& [suffix, content] : before) {
        EXPECT_TRUE(contentOf(named(aside, suffix)) == content) << "kept as it was: " << suffix;
    }
    EXPECT_EQ(m_log.lines.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damaged, SqliteRecordStoreSetAsideTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(SqliteRecordStoreTest, DamagedFileNeverTakesTheNameOfOneKeptBefore) {
    kDamagedFiles[0].spoil(m_file);
    writeBytes(named(m_file, kStamp), "kept first");
    // Just the log of a second file exists, not that file. Taking the name "-2" would pair the
    // damaged database with a foreign log, so the search has to pass the plain stamp and "-2" and
    // settle on "-3".
    writeBytes(named(m_file, std::string(kStamp) + "-2-wal"), "log of the second");
    const std::string damaged = readBytes(m_file);

    ASSERT_NE(SqliteRecordStore::openOrSetAside(m_file, m_log, findingTime()), nullptr);

    EXPECT_EQ(readBytes(named(m_file, kStamp)), "kept first");
    EXPECT_EQ(readBytes(named(m_file, std::string(kStamp) + "-2-wal")), "log of the second");
    EXPECT_FALSE(fs::exists(named(m_file, std::string(kStamp) + "-2")));
    EXPECT_TRUE(readBytes(named(m_file, std::string(kStamp) + "-3")) == damaged);
    ASSERT_EQ(m_log.lines.size(), 1u);
    EXPECT_NE(m_log.lines[0].find(std::string(kStamp) + "-3"), std::string::npos);
}

TEST_F(SqliteRecordStoreTest, SoundFileKeepsItsRecordsAndStaysWhereItIs) {
    ASSERT_TRUE(openStore()->write({{"best", "10"}, {"empty", ""}}));
    // The second round opens what the first one left behind, so a change made by merely opening
    // would show up.
    for (int run = 0; run < 2; ++run) {
        auto store = SqliteRecordStore::openOrSetAside(m_file, m_log, findingTime());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->read("best"), "10");
        // An empty text is a record in its own right and must not turn into nothing.
        EXPECT_EQ(store->read("empty"), "");
    }
    EXPECT_TRUE(m_log.lines.empty()) << m_log.lines.front();
    for (const auto& entry : fs::directory_iterator(m_file.parent_path())) {
        EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << entry.path();
    }
}

TEST_F(SqliteRecordStoreTest, FileKeepsAWriteAheadLog) {
    auto store = openStore();
    ASSERT_TRUE(store->write({{"best", "10"}}));
    // Checked while the store is open, because SQLite normally deletes the log when the last
    // connection closes.
    EXPECT_TRUE(fs::exists(named(m_file, "-wal")));

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.c_str(), &raw), SQLITE_OK);
    // Declared before the statement, so it is destroyed after it. SQLite will not close a
    // connection that still has an unfinalized statement.
    const SqliteConnection connection(raw);
    sqlite3_stmt* rawMode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &rawMode, nullptr), SQLITE_OK);
    const SqliteStatement mode(rawMode);
    ASSERT_EQ(sqlite3_step(rawMode), SQLITE_ROW);
    // The journal mode is kept in the database file, so an unrelated connection reports it too.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(rawMode, 0)), "wal");
}

TEST_F(SqliteRecordStoreTest, NoStoreAtAllWhenTheFolderCannotBeMade) {
    writeBytes(m_file.parent_path(), "a file where the folder should be");

    // What stands in the way is the parent path, not the record file, so it must be left alone
    // rather than set aside.
    EXPECT_EQ(SqliteRecordStore::openOrSetAside(m_file, m_log, findingTime()), nullptr);

    ASSERT_EQ(m_log.lines.size(), 1u);
    EXPECT_NE(m_log.lines[0].find(m_file.string()), std::string::npos) << m_log.lines[0];
    EXPECT_EQ(readBytes(m_file.parent_path()), "a file where the folder should be");
}

TEST_F(SqliteRecordStoreTest, FileHeldByAnotherProgramIsNotTakenForDamaged) {
    // Without a write-ahead log, a writer holding the file shuts every reader out.
    createDatabase(m_file,
                   "CREATE TABLE records(name TEXT PRIMARY KEY, gameinfo TEXT NOT NULL);"
                   "INSERT INTO records VALUES ('best', '10');");
    const std::string before = readBytes(m_file);
    RawConnection locker(m_file);
    // Being shut out says nothing about the state of the file, so the store must give up without
    // renaming it.
    locker.run("BEGIN EXCLUSIVE");

    EXPECT_EQ(SqliteRecordStore::openOrSetAside(m_file, m_log, findingTime()), nullptr);

    ASSERT_EQ(m_log.lines.size(), 1u);
    EXPECT_NE(m_log.lines[0].find("locked"), std::string::npos) << m_log.lines[0];
    locker.run("ROLLBACK");
    // Read after the rollback, when the other connection has let go of the file.
    EXPECT_EQ(readBytes(m_file), before);
    EXPECT_FALSE(fs::exists(named(m_file, kStamp)));
}

// Runs `body` in a child process and returns its exit status, or nothing when it did not end
// within a generous deadline (it is killed then), so that a store that hangs never stalls the
// suite.
std::optional<int> inChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // Leaves without running the parent's exit handlers or test framework code in the child.
        // Failed expectations in the child do not reach the parent either, so the body has to
        // answer through its return value.
        _exit(body());
    }
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    int status = 0;
    // With WNOHANG the call returns 0 while the child is still running, which turns the wait into
    // a poll with a deadline.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(10ms);
    }
    // A child ended by a signal also gives nothing, so a crash cannot be taken for an exit status
    // of 0.
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

// The progress every intact file below holds.
constexpr const char* kProgress =
    "CREATE TABLE records(name TEXT PRIMARY KEY, gameinfo TEXT NOT NULL);"
    "INSERT INTO records VALUES ('best', '10');";

std::vector<std::string> setAsideIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Looks for the marker without the time, so a file set aside at any moment is found.
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

struct IntactFile {
    const char* label;
    // Leaves a sound file holding kProgress under `file`.
    void (*prepare)(const fs::path& file);
};

void PrintTo(const IntactFile& intact, std::ostream* out) {
    *out << intact.label;
}

// The read-only journal test takes the first entry by its index and relies on the hot journal it
// leaves, so that entry has to stay first.
const IntactFile kIntactFiles[] = {
    // A run that died halfway through a transaction in rollback mode: the journal is hot and
    // SQLite rolls the half-written pages back.
    {"HotJournalOfACrashInRollbackMode",
     [](const fs::path& file) {
         createDatabase(file, "PRAGMA journal_mode = DELETE;");
         RawConnection(file).run(kProgress);
         // Enough rows of 300 characters that the update below touches far more pages than the
         // small cache can hold.
         RawConnection(file).run(
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
             "INSERT INTO records SELECT 'filler' || i, printf('%.300c', 'x') FROM n;");
         const auto crashed = inChild([&] {
             RawConnection dying(file);
             // A cache of two pages spills the transaction's pages into the file itself.
             dying.run(
                 "PRAGMA cache_size = 2; BEGIN;"
                 "UPDATE records SET gameinfo = printf('%.300c', 'y');");
             // Ends as a crash would, the transaction open.
             _exit(0);
             // Not reached, but it gives the lambda the int result that inChild() asks for.
             return 1;
         });
         ASSERT_EQ(crashed, 0);
         // A journal with content proves that the crash left something to roll back. Without it
         // the case would test an ordinary file.
         ASSERT_GT(fs::file_size(named(file, "-journal")), 0u) << "no hot journal left";
     }},
    {"StrayJournalBesideAGoodDatabase",
     [](const fs::path& file) {
         createDatabase(file, "PRAGMA journal_mode = WAL;");
         RawConnection(file).run(kProgress);
         // Random bytes are no valid journal, so there is nothing to roll back and the database
         // beside them must be used as it is.
         writeBytes(named(file, "-journal"), randomBytes(4096));
     }},
    {"EmptyJournalBesideAGoodDatabase",
     [](const fs::path& file) {
         createDatabase(file, kProgress);
         // Writing no bytes still creates the file, because the fallback in writeBytes() opens it
         // for output.
         writeBytes(named(file, "-journal"), "");
     }},
};

class SqliteRecordStoreIntactTest : public SqliteRecordStoreTest,
                                    public ::testing::WithParamInterface<IntactFile> {};

TEST_P(SqliteRecordStoreIntactTest, KeepsItsRecordsWhereTheyAre) {
    GetParam().prepare(m_file);

    auto store = SqliteRecordStore::openOrSetAside(m_file, m_log, findingTime());

    ASSERT_NE(store, nullptr) << m_log.lines.front();
    EXPECT_TRUE(m_log.lines.empty()) << m_log.lines.front();
    EXPECT_EQ(setAsideIn(m_file.parent_path()), std::vector<std::string>{});
    EXPECT_EQ(store->read("best"), "10");
    // Just the hot journal case has this record. There, 300 times 'y' would mean that half of the
    // broken transaction was read. The other cases have no such name, and the fallback lets them
    // pass.
    EXPECT_EQ(store->read("filler1").value_or(std::string(300, 'x')), std::string(300, 'x'));
    EXPECT_TRUE(store->write({{"best", "20"}}));
    store.reset();
    EXPECT_EQ(openStore()->read("best"), "20");
}

INSTANTIATE_TEST_SUITE_P(Intact, SqliteRecordStoreIntactTest, ::testing::ValuesIn(kIntactFiles),
                         [](const auto& test) { return std::string(test.param.label); });

// A lock held by another connection, together with the journal mode the file has when the lock is
// taken.
struct HeldFile {
    const char* label;
    const char* journalMode;
    const char* lock;
};

void PrintTo(const HeldFile& held, std::ostream* out) {
    *out << held.label;
}

// Another program holds the write lock while the game starts; the file's committed records load.
const HeldFile kHeldFiles[] = {
    {"WriteLockOnTheLog", "WAL", "BEGIN IMMEDIATE"},
    {"ExclusiveTransactionOnTheLog", "WAL", "BEGIN EXCLUSIVE"},
    // Before the file has its write-ahead log: it gets one at the first write after the lock.
    {"WriteLockBeforeTheLog", "DELETE", "BEGIN IMMEDIATE"},
};

class SqliteRecordStoreHeldTest : public SqliteRecordStoreTest,
                                  public ::testing::WithParamInterface<HeldFile> {};

TEST_P(SqliteRecordStoreHeldTest, LoadsWhileAnotherHoldsTheWriteLockAndWritesAfter) {
    createDatabase(m_file,
                   (std::string("PRAGMA journal_mode = ") + GetParam().journalMode).c_str());
    // The mode set before must outlast its connection. WAL is stored in the file, and DELETE is
    // what SQLite uses by default.
    RawConnection(m_file).run(kProgress);
    RawConnection locker(m_file);
    locker.run(GetParam().lock);
    // An uncommitted value that must not be seen: the store has to read 10, not 50.
    locker.run("INSERT OR REPLACE INTO records VALUES ('best', '50')");

    auto store = SqliteRecordStore::openOrSetAside(m_file, m_log, findingTime(), 20ms);

    ASSERT_NE(store, nullptr) << m_log.lines.front();
    EXPECT_EQ(store->read("best"), "10");
    std::string failure;
    // A busy file is told through the result alone: the log is still empty at the check further
    // down.
    EXPECT_EQ(store->tryWrite({{"best", "11"}}, failure), SqliteRecordStore::WriteOutcome::busy);
    locker.run("ROLLBACK");
    EXPECT_EQ(store->tryWrite({{"best", "12"}}, failure), SqliteRecordStore::WriteOutcome::written)
        << failure;
    EXPECT_TRUE(m_log.lines.empty()) << m_log.lines.front();
    EXPECT_EQ(setAsideIn(m_file.parent_path()), std::vector<std::string>{});
    store.reset();
    // A fresh log shows that this later open has nothing to complain about.
    RecordingLog quiet;
    EXPECT_EQ(SqliteRecordStore::open(m_file, quiet)->read("best"), "12");
    EXPECT_TRUE(quiet.lines.empty()) << "the file has its write-ahead log: " << quiet.lines.front();
}

INSTANTIATE_TEST_SUITE_P(Held, SqliteRecordStoreHeldTest, ::testing::ValuesIn(kHeldFiles),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(SqliteRecordStoreTest, ReadOnlyFileIsReadAndSaysOnceThatProgressIsNotSaved) {
    // Root is not held back by permission bits, so the checks below mean something only for an
    // ordinary user.
    BW_RUN_UNPRIVILEGED();
    ASSERT_TRUE(openStore()->write({{"best", "10"}}));
    // Replaces the whole mode, which removes write permission for the owner too.
    fs::permissions(m_file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = readBytes(m_file);

    auto store = SqliteRecordStore::openOrSetAside(m_file, m_log, findingTime());

    ASSERT_NE(store, nullptr) << m_log.lines.front();
    EXPECT_EQ(store->read("best"), "10");
    EXPECT_FALSE(store->writable());
    EXPECT_FALSE(store->write({{"best", "20"}}));
    // Opening and the refused write together give a single line, so the player is not told again
    // at each save.
    ASSERT_EQ(m_log.lines.size(), 1u);
    EXPECT_NE(m_log.lines[0].find(m_file.string()), std::string::npos) << m_log.lines[0];
    EXPECT_NE(m_log.lines[0].find("progress will not be saved"), std::string::npos)
        << m_log.lines[0];
    store.reset();
    // Compared after the store is gone, so that closing it is covered as well.
    EXPECT_EQ(readBytes(m_file), before);
    EXPECT_EQ(setAsideIn(m_file.parent_path()), std::vector<std::string>{});
}

TEST_F(SqliteRecordStoreTest, ReadOnlyFileWithAJournalToRollBackIsNeverReadHalfDone) {
    BW_RUN_UNPRIVILEGED();
    // Leaves a half-finished transaction with its journal. Rolling it back needs write access,
    // which the next line takes away.
    kIntactFiles[0].prepare(m_file);
    fs::permissions(m_file, fs::perms::owner_read);
    const std::string before = readBytes(m_file);

    // Reading without the rollback could return texts of 300 'y' that were never committed, so
    // there must be no store at all.
    EXPECT_EQ(SqliteRecordStore::openOrSetAside(m_file, m_log, findingTime()), nullptr);

    ASSERT_EQ(m_log.lines.size(), 1u);
    EXPECT_NE(m_log.lines[0].find("read-only"), std::string::npos) << m_log.lines[0];
    EXPECT_EQ(readBytes(m_file), before);
    // The journal has to remain, as it is what can still restore the records once the file is
    // writable.
    EXPECT_GT(fs::file_size(named(m_file, "-journal")), 0u);
    EXPECT_EQ(setAsideIn(m_file.parent_path()), std::vector<std::string>{});
}

struct UnwritableFolder {
    const char* label;
    fs::perms folderMode;
    // Whether the records can still be read there.
    bool readable;
};

void PrintTo(const UnwritableFolder& folder, std::ostream* out) {
    *out << folder.label;
}

// Execute permission allows a file to be reached by its name, and read permission allows the
// folder to be listed. Neither allows new files, so no log can be created beside the database.
// Without any permission the file cannot even be reached.
const UnwritableFolder kUnwritableFolders[] = {
    {"ReadAndListOnly", fs::perms::owner_read | fs::perms::owner_exec, true},
    {"ListOnly", fs::perms::owner_exec, true},
    {"NoAccess", fs::perms::none, false},
};

class SqliteRecordStoreFolderTest : public SqliteRecordStoreTest,
                                    public ::testing::WithParamInterface<UnwritableFolder> {};

TEST_P(SqliteRecordStoreFolderTest, ReadsWhatCanBeReadAndChangesNothing) {
    BW_RUN_UNPRIVILEGED();
    ASSERT_TRUE(openStore()->write({{"best", "10"}}));
    const std::string before = readBytes(m_file);
    const fs::path folder = m_file.parent_path();
    // The store above is already closed, so the folder is locked with no connection open.
    fs::permissions(folder, GetParam().folderMode);

    // Both ways of opening must cope with the same folder, and the first must leave it fit for the
    // second.
    for (const bool toRead : {false, true}) {
        SCOPED_TRACE(toRead ? "to read" : "to save");
        m_log.lines.clear();
        auto store = toRead ? SqliteRecordStore::openToRead(m_file, m_log)
                            : SqliteRecordStore::openOrSetAside(m_file, m_log, findingTime());
        if (GetParam().readable) {
            ASSERT_NE(store, nullptr) << m_log.lines.front();
            EXPECT_EQ(store->read("best"), "10");
            EXPECT_FALSE(store->write({{"best", "20"}}));
        } else {
            EXPECT_EQ(store, nullptr);
        }
        // The two ways may differ in whether they say anything, but neither may say more than one
        // line.
        EXPECT_LE(m_log.lines.size(), 1u);
        for (const auto& line : m_log.lines) {
            EXPECT_NE(line.find(m_file.string()), std::string::npos) << line;
        }
    }

    // Access has to come back before the file can be read again, the folder listed and the whole
    // tree removed in TearDown().
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(readBytes(m_file), before);
    EXPECT_EQ(setAsideIn(folder), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Unwritable, SqliteRecordStoreFolderTest,
                         ::testing::ValuesIn(kUnwritableFolders),
                         [](const auto& test) { return std::string(test.param.label); });

// A full disk, as the kernel's limit on the size of the files a process writes makes one.
int openOnAFullDisk(const fs::path& file) {
    const rlimit none{0, 0};
    // A write past the limit raises this signal, which would end the process. Ignored, the write
    // fails with an error instead, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    // Sets the hard limit to zero as well, which an ordinary process cannot raise again, so this
    // has to run in a child.
    setrlimit(RLIMIT_FSIZE, &none);
    RecordingLog log;
    const auto store = SqliteRecordStore::openOrSetAside(file, log);
    if (log.lines.size() != 1) {
        // A wrong number of lines has its own range of codes: 10 means silence, 12 means two
        // lines.
        return 10 + static_cast<int>(log.lines.size());
    }
    // 0 stands for no store, 1 for a store that reads best as 10, and 2 for a store that reads
    // anything else.
    return !store ? 0 : store->read("best") == "10" ? 1 : 2;
}

TEST_F(SqliteRecordStoreTest, FullDiskAtStartLeavesNoEmptyFileBehind) {
    // The folder exists beforehand, so what is left in it afterwards can only come from the
    // attempt to open the store.
    fs::create_directories(m_file.parent_path());

    EXPECT_EQ(inChild([&] { return openOnAFullDisk(m_file); }), 0);

    // Creating a file still works at a limit of zero and only filling it fails, so an empty file
    // could easily be left over.
    EXPECT_FALSE(fs::exists(m_file));
    EXPECT_TRUE(fs::is_empty(m_file.parent_path()));
}

TEST_F(SqliteRecordStoreTest, FullDiskAtStartReadsTheRecordsAndSetsNothingAside) {
    ASSERT_TRUE(openStore()->write({{"best", "10"}}));
    const std::string before = readBytes(m_file);

    // Expects the code for a store that still reads its record, with exactly one line in the log.
    EXPECT_EQ(inChild([&] { return openOnAFullDisk(m_file); }), 1);

    EXPECT_EQ(readBytes(m_file), before);
    EXPECT_EQ(setAsideIn(m_file.parent_path()), std::vector<std::string>{});
    // The limit ended with the child, so this opens normally and finds the record in place.
    EXPECT_EQ(openStore()->read("best"), "10");
}

TEST_F(SqliteRecordStoreTest, PipeInPlaceOfTheFileIsRefusedWithoutWaitingOrMovingIt) {
    fs::create_directories(m_file.parent_path());
    // Opening a pipe for reading normally blocks until a writer appears, which is why the attempt
    // runs in a child with a deadline.
    ASSERT_EQ(mkfifo(m_file.c_str(), 0600), 0);

    const auto status = inChild([&] {
        RecordingLog log;
        const auto store = SqliteRecordStore::openOrSetAside(m_file, log, findingTime());
        const bool said = log.lines.size() == 1 &&
                          log.lines[0].find(m_file.string()) != std::string::npos &&
                          log.lines[0].find("no regular file") != std::string::npos;
        // Folds the result into one exit status, since the child's log cannot be seen from the
        // parent.
        return store == nullptr && said ? 0 : 1;
    });

    EXPECT_EQ(status, 0) << "a store opened, hung or said something else";
    // Still a pipe under its own name: it was neither replaced by a new database nor renamed.
    EXPECT_TRUE(fs::is_fifo(m_file));
    EXPECT_EQ(setAsideIn(m_file.parent_path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace bw::platform::native

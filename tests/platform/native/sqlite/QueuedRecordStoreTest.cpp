/*
 * Checks a store that takes writes at once and brings them to a SQLite file later. The fixture
 * puts one record, best = 10, into a new file and then opens the queued store over it with a short
 * busy timeout. A second connection plays the other program: it holds the write lock to make the
 * queue wait, or looks at what has really reached the file. Since the file lags behind, the tests
 * call drain() or destroy the store before they compare its contents, and call report() to bring
 * news into the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/native/sqlite/QueuedRecordStore.h"
#include "platform/native/sqlite/RawConnection.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

namespace bw::platform::native {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Long enough for any writer on a loaded machine; the tests never wait for it when all is well.
constexpr auto kGenerous = 20s;

class QueuedRecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A log of its own keeps m_log empty, so the tests can count lines from zero.
        RecordingLog log;
        ASSERT_TRUE(SqliteRecordStore::open(m_file, log)->write({{"best", "10"}}));
    }

    std::unique_ptr<QueuedRecordStore> openQueued(QueuedRecordStore::Timing timing = {}) {
        // With a busy timeout of 20 ms a held lock comes back as a failure quickly instead of
        // blocking for long.
        auto file = SqliteRecordStore::open(m_file, m_log, 20ms);
        EXPECT_NE(file, nullptr);
        return std::make_unique<QueuedRecordStore>(std::move(file), m_log, timing);
    }

    // Calls report() until the log holds `count` lines or the generous deadline passed.
    void reportUntil(QueuedRecordStore& store, std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + kGenerous;
        while (m_log.lines.size() < count && std::chrono::steady_clock::now() < deadline) {
            store.report();
            std::this_thread::sleep_for(5ms);
        }
    }

    using RecordingLog = bw::testing::RecordingLog;

    bw::testing::TempFolder m_folder;
    // Built from m_folder, so it has to stay declared after it.
    fs::path m_file = m_folder / "records.sqlite";
    RecordingLog m_log;
};

TEST_F(QueuedRecordStoreTest, ReadsSeeEveryWriteAtOnceAndTheFileGetsThemInOrder) {
    auto store = openQueued();
    EXPECT_EQ(store->read("best"), "10");

    EXPECT_TRUE(store->write({{"best", "20"}, {"sound", "on"}}));
    EXPECT_TRUE(store->write({{"best", "30"}}));
    EXPECT_EQ(store->read("best"), "30");
    EXPECT_EQ(store->read("sound"), "on");
    EXPECT_EQ(store->read("never"), std::nullopt);

    ASSERT_TRUE(store->drain(kGenerous));
    RawConnection file(m_file);
    EXPECT_EQ(file.gameinfo("best"), "30");
    EXPECT_EQ(file.gameinfo("sound"), "on");
    store.reset();
    // The streamed front() is evaluated only if the expectation fails, so an empty list is not
    // touched.
    EXPECT_TRUE(m_log.lines.empty()) << m_log.lines.front();
}

TEST_F(QueuedRecordStoreTest, HeldFileKeepsTheProgressAndWritesItOnceItFrees) {
    auto store = openQueued();
    RawConnection locker(m_file);
    locker.run("BEGIN IMMEDIATE");
    locker.run("INSERT OR REPLACE INTO records VALUES ('best', '50')");

    // The write returns while the file is still held, so no tick ever waits for it.
    EXPECT_TRUE(store->write({{"best", "20"}}));
    EXPECT_TRUE(store->write({{"sound", "off"}}));
    EXPECT_EQ(store->read("best"), "20");
    reportUntil(*store, 1);
    // The lock is still held, so the queue cannot empty and the wait has to end with false.
    EXPECT_FALSE(store->drain(100ms));
    // A third connection sees the last commit: neither the locker's open 50 nor the queued 20.
    EXPECT_EQ(RawConnection(m_file).gameinfo("best"), "10");
    EXPECT_TRUE(store->write({{"music", "on"}}));
    store->report();
    ASSERT_EQ(m_log.lines.size(), 1u) << "said once that saving is behind";
    EXPECT_NE(m_log.lines[0].find("saving is behind"), std::string::npos) << m_log.lines[0];
    EXPECT_NE(m_log.lines[0].find(m_file.string()), std::string::npos) << m_log.lines[0];

    // Drops the uncommitted 50 and frees the lock, so the queued 20 is what ends up in the file.
    locker.run("ROLLBACK");
    ASSERT_TRUE(store->drain(kGenerous));
    store->report();
    ASSERT_EQ(m_log.lines.size(), 2u);
    EXPECT_NE(m_log.lines[1].find("caught up"), std::string::npos) << m_log.lines[1];
    RawConnection file(m_file);
    EXPECT_EQ(file.gameinfo("best"), "20");
    EXPECT_EQ(file.gameinfo("sound"), "off");
    EXPECT_EQ(file.gameinfo("music"), "on");
}

TEST_F(QueuedRecordStoreTest, EndOfTheGameWritesWhatIsQueuedOrSaysWhatWasNot) {
    // Both rounds use the same file: the first leaves best at 20, the second queues 30 and loses
    // it.
    for (const bool freed : {true, false}) {
        SCOPED_TRACE(freed ? "the file frees" : "the file stays held");
        m_log.lines.clear();
        // The wait at destruction is long where the write must succeed and short where it must
        // give up.
        auto store = openQueued({.retryPause = 10ms, .drainWait = freed ? kGenerous : 200ms});
        RawConnection locker(m_file);
        locker.run("BEGIN IMMEDIATE");
        const std::string best = freed ? "20" : "30";
        store->write({{"best", best}});
        // Waiting for the first line here fixes the final message at index 1 in both rounds.
        reportUntil(*store, 1);
        if (freed) {
            locker.run("ROLLBACK");
        }

        store.reset();

        if (freed) {
            ASSERT_EQ(m_log.lines.size(), 2u);
            EXPECT_NE(m_log.lines[1].find("caught up"), std::string::npos) << m_log.lines[1];
        } else {
            locker.run("ROLLBACK");
            ASSERT_EQ(m_log.lines.size(), 2u);
            EXPECT_NE(m_log.lines[1].find("1 group of records"), std::string::npos)
                << m_log.lines[1];
        }
        // The write of the first round, never the one that could not be made.
        EXPECT_EQ(RawConnection(m_file).gameinfo("best"), "20");
    }
}

TEST_F(QueuedRecordStoreTest, RefusedGroupIsSaidAndTheNextIsStillWritten) {
    auto store = openQueued();
    // The trigger is stored in the file, so it also acts on the connection that the store already
    // has open.
    RawConnection(m_file).run(
        "CREATE TRIGGER refuse_sound BEFORE INSERT ON records WHEN NEW.name = 'sound' "
        "BEGIN SELECT RAISE(ABORT, 'sound refused'); END");

    store->write({{"best", "99"}, {"sound", "off"}});
    store->write({{"best", "20"}});
    ASSERT_TRUE(store->drain(kGenerous));
    store->report();

    ASSERT_EQ(m_log.lines.size(), 1u);
    EXPECT_NE(m_log.lines[0].find("sound refused"), std::string::npos) << m_log.lines[0];
    EXPECT_EQ(RawConnection(m_file).gameinfo("best"), "20");
    EXPECT_EQ(RawConnection(m_file).gameinfo("sound"), std::nullopt);
}

}  // namespace
}  // namespace bw::platform::native

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/native/sqlite/SqliteRecordStore.h"
#include "platform/native/sqlite/WriterRun.h"
#include "support/RecordingLog.h"

namespace bw::platform::native {
namespace {

using RecordingLog = bw::testing::RecordingLog;

TEST(SqliteRecordStoreCrashTest, EveryGroupIsWholeAfterAKillAtARandomMoment) {
    const fs::path folder =
        fs::temp_directory_path() / ("bw-crash-" + std::to_string(std::random_device()()));
    const fs::path file = folder / "records.sqlite";
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMicroseconds(0, 15000);
    // What each group is known to hold: its text, or nothing before its first write.
    std::map<long, std::optional<std::string>> known = {{0, std::nullopt}, {1, std::nullopt}};
    long writesSeen = 0;

    for (int run = 1; run <= 100; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        WriterRun writer(file, run);
        // Most kills come while the child writes; every tenth may come while it opens the file.
        if (run % 10 != 0) {
            writer.awaitFirstWrite();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_TRUE(writer.kill());
        const long last = writer.lastReported();
        writesSeen += last + 1;

        RecordingLog log;
        const auto store = SqliteRecordStore::open(file, log);
        ASSERT_NE(store, nullptr) << log.lines.front();
        for (const long group : {0L, 1L}) {
            const auto& names = groupNames(group);
            const auto text = store->read(names.front());
            for (const auto& name : names) {
                ASSERT_EQ(store->read(name), text) << name << ": the group is not whole";
            }
            // The group as it was known, or the write that was under way when the kill came.
            const long lastOfGroup = last % 2 == group ? last : last - 1;
            std::vector<std::optional<std::string>> allowed = {known[group]};
            if (lastOfGroup >= 0) {
                allowed = {std::to_string(run) + "." + std::to_string(lastOfGroup)};
            }
            if ((last + 1) % 2 == group) {
                allowed.push_back(std::to_string(run) + "." + std::to_string(last + 1));
            }
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), text), allowed.end())
                << (text ? *text : "nothing") << " is not the group's last write; reported "
                << last;
            known[group] = text;
        }
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }
    // The kills came at moments that let writes happen, not all before the first one.
    EXPECT_GT(writesSeen, 100);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace bw::platform::native

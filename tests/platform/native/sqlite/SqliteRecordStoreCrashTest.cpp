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
#include "support/RecordingLog.h"

namespace bw::platform::native {
namespace {

namespace fs = std::filesystem;

using RecordingLog = bw::testing::RecordingLog;

// The two groups the child writes, by the parity of the iteration.
const std::vector<std::string>& groupNames(long iteration) {
    static const std::vector<std::string> world = [] {
        std::vector<std::string> names;
        for (int slot = 1; slot <= 30; ++slot) {
            names.push_back("Level1SavedData" + std::to_string(slot));
        }
        return names;
    }();
    static const std::vector<std::string> options = {"SoundData", "CSwitchData"};
    return iteration % 2 == 0 ? world : options;
}

// A run of the child writer, its output read through a pipe.
class WriterRun {
public:
    WriterRun(const fs::path& file, int run) {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            const std::string runText = std::to_string(run);
            execl(BW_RECORD_WRITER_CHILD, BW_RECORD_WRITER_CHILD, file.c_str(), runText.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        m_pipe = pipeEnds[0];
    }

    WriterRun(const WriterRun&) = delete;
    WriterRun& operator=(const WriterRun&) = delete;
    ~WriterRun() { close(m_pipe); }

    /// Kills the child and waits for it; whether SIGKILL was what ended it.
    bool kill() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// Waits until the child has reported its first write (or ended).
    void awaitFirstWrite() {
        while (m_output.find('\n') == std::string::npos && readSome()) {
        }
    }

    /// The last iteration the child reported as written, or -1; read after kill().
    long lastReported() {
        while (readSome()) {
        }
        // A line cut by the kill does not count.
        const auto end = m_output.rfind('\n');
        if (end == std::string::npos) {
            return -1;
        }
        const auto start = m_output.rfind('\n', end - 1);
        return std::stol(m_output.substr(start == std::string::npos ? 0 : start + 1));
    }

private:
    bool readSome() {
        char buffer[4096];
        const ssize_t got = read(m_pipe, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        m_output.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t m_pid = -1;
    int m_pipe = -1;
    std::string m_output;
};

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

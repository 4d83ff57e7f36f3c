#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Device.h"
#include "platform/RecordStore.h"
#include "platform/native/sqlite/SqliteRecordStore.h"

namespace bw::platform::native {

/// The window's records: a record file that never holds up a tick. Every record of the file is
/// read when the store is made; reads are answered from memory, with every group written since,
/// so they see exactly what the file will hold. Writes go to the file on a thread of the store's
/// own, in their order, each group in one transaction; a file that another program holds is tried
/// again until it frees. The log hears, on the thread that ticks, once that saving is behind and
/// once that it caught up, and a group the file refused for another cause.
class QueuedRecordStore final : public RecordStore {
public:
    /// How patient the writer is. Each try at a held file also waits the file's busy timeout.
    struct Timing {
        /// The pause between two tries at a held file.
        std::chrono::milliseconds retryPause{50};
        /// How long the end of the store waits for the groups still queued to be written.
        std::chrono::milliseconds drainWait{5000};
    };

    /// Reads every record of `file` and, when it writes and could be read whole, starts its
    /// writer; otherwise the game's writes are kept in memory only. Lines go to `log` (from
    /// report(), write() and the destructor only), which must outlive the store.
    QueuedRecordStore(std::unique_ptr<SqliteRecordStore> file, DebugLog& log, Timing timing);
    QueuedRecordStore(std::unique_ptr<SqliteRecordStore> file, DebugLog& log)
        : QueuedRecordStore(std::move(file), log, Timing{}) {}
    QueuedRecordStore(const QueuedRecordStore&) = delete;
    QueuedRecordStore& operator=(const QueuedRecordStore&) = delete;

    /// Waits up to the drain wait for the queued groups to be written; one line says how many
    /// were not.
    ~QueuedRecordStore() override;

    /// The text of the record as the last group written holds it, or as the file held it.
    std::optional<std::string> read(const std::string& name) override;

    /// Queues the group for the file and returns true at once (false only when the file cannot be
    /// written, as its opening said); a failure later is said in the log by report().
    bool write(const std::vector<Record>& group) override;

    /// Whether the game's writes go to the file.
    [[nodiscard]] bool saves() const { return m_saves; }

    /// Says in the log what the writer found since the last call; to be called once a tick.
    void report();

    /// Waits until every queued group has been tried or `timeout` passed; whether none is left.
    bool drain(std::chrono::milliseconds timeout);

private:
    void writeQueued();

    std::unique_ptr<SqliteRecordStore> m_file;
    DebugLog& m_log;
    const Timing m_timing;
    std::map<std::string, std::string> m_records;
    bool m_saves = false;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex: the groups not yet written, the one being written first.
    std::deque<std::vector<Record>> m_queue;
    // Guarded by m_mutex: the lines for the log, said by report().
    std::vector<std::string> m_lines;
    // Guarded by m_mutex: whether the file was found held since saving last caught up.
    bool m_behind = false;
    // Guarded by m_mutex: set when the store ends and no more groups come; m_giveUp when the
    // writer is to stop trying a held file.
    bool m_ending = false;
    bool m_giveUp = false;
    // Declared last: it starts once everything it uses is made.
    std::thread m_writer;
};

}  // namespace bw::platform::native

/*
 * Keeps the records in memory for reading and has one thread write changed groups to the file in
 * the order they came, so that a file held by another program does not stall the game. The mutex
 * guards the queue, the waiting log lines and the ending flags; m_records is used only by the
 * caller's side and needs no lock. The writer never logs itself: it leaves lines in m_lines, which
 * report() passes on.
 */
#include "platform/native/sqlite/QueuedRecordStore.h"

#include <utility>

namespace bw::platform::native {

QueuedRecordStore::QueuedRecordStore(std::unique_ptr<SqliteRecordStore> file, DebugLog& log,
                                     Timing timing)
    : m_file(std::move(file)), m_log(log), m_timing(timing) {
    const auto records = m_file->all();
    for (const auto& record : records.value_or(std::vector<Record>{})) {
        m_records.emplace(record.name, record.gameinfo);
    }
    // Groups written from fields that missed some of the file's records would overwrite them.
    m_saves = m_file->writable() && records.has_value();
    if (m_file->writable() && !records) {
        m_log.write("record store: " + m_file->fileName() +
                    " could not be read whole; progress will not be saved");
    }
    if (m_saves) {
        m_writer = std::thread([this] { writeQueued(); });
    }
}

QueuedRecordStore::~QueuedRecordStore() {
    if (!m_writer.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        // The writer goes on with what is queued after this; only m_giveUp below makes it leave
        // groups behind.
        m_ending = true;
    }
    m_changed.notify_all();
    drain(m_timing.drainWait);
    {
        const std::lock_guard lock(m_mutex);
        m_giveUp = true;
    }
    m_changed.notify_all();
    m_writer.join();
    report();
    if (!m_queue.empty()) {
        const std::size_t left = m_queue.size();
        m_log.write("record store: " + std::to_string(left) + (left == 1 ? " group" : " groups") +
                    " of records could not be written to " + m_file->fileName() +
                    " before the game ended: another program still holds it");
    }
}

std::optional<std::string> QueuedRecordStore::read(const std::string& name) {
    const auto found = m_records.find(name);
    if (found == m_records.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool QueuedRecordStore::write(const std::vector<Record>& group) {
    for (const auto& record : group) {
        // Memory is updated even when nothing can be saved, so read() gives the new values for the
        // rest of the run.
        m_records[record.name] = record.gameinfo;
    }
    if (!m_saves) {
        return false;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(group);
    }
    m_changed.notify_all();
    report();
    return true;
}

void QueuedRecordStore::report() {
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(m_mutex);
        // Swapped out so that the lock is not held while the log is written.
        lines.swap(m_lines);
    }
    for (const auto& line : lines) {
        m_log.write(line);
    }
}

bool QueuedRecordStore::drain(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    // A group being written is still in the queue, so an empty queue means the writer has finished
    // with all of them, failed ones included. Without a writer nothing is queued and this returns
    // true at once.
    return m_changed.wait_for(lock, timeout, [this] { return m_queue.empty(); });
}

void QueuedRecordStore::writeQueued() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return !m_queue.empty() || m_ending; });
        if (m_queue.empty() || m_giveUp) {
            return;
        }
        // A copy, so that the lock can be released during the slow write; the group stays at the
        // front until it is dealt with, which keeps the order on a retry.
        const std::vector<Record> group = m_queue.front();
        lock.unlock();
        std::string failure;
        const auto outcome = m_file->tryWrite(group, failure);
        lock.lock();
        if (outcome == SqliteRecordStore::WriteOutcome::busy) {
            if (!m_behind) {
                m_behind = true;
                m_lines.push_back("record store: saving is behind: another program holds " +
                                  m_file->fileName() +
                                  "; the progress is kept and written once it lets go");
            }
            // Only m_giveUp cuts the pause short; a newly queued group wakes the wait but does not
            // end it.
            if (m_changed.wait_for(lock, m_timing.retryPause, [this] { return m_giveUp; })) {
                return;
            }
            continue;
        }
        if (outcome == SqliteRecordStore::WriteOutcome::failed) {
            m_lines.push_back(std::move(failure));
        }
        m_queue.pop_front();
        if (m_queue.empty() && m_behind) {
            m_behind = false;
            m_lines.push_back("record store: saving caught up: all progress is written to " +
                              m_file->fileName());
        }
        m_changed.notify_all();
    }
}

}  // namespace bw::platform::native

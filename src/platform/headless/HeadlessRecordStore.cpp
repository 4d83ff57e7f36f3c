/*
 * Keeps records in a map for reading and, beside it, a list of the records written, which a take
 * empties without touching the map. A one-shot flag makes a write fail before either changes.
 */
#include "platform/headless/HeadlessRecordStore.h"

#include <utility>

namespace bw::platform::headless {

HeadlessRecordStore::HeadlessRecordStore(DebugLog& log) : m_log(log) {}

std::optional<std::string> HeadlessRecordStore::read(const std::string& name) {
    const auto found = m_records.find(name);
    if (found == m_records.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool HeadlessRecordStore::write(const std::vector<Record>& group) {
    // The exchange clears the flag as it tests it, so asking twice before a write still fails only
    // one.
    if (std::exchange(m_failNextWrite, false)) {
        m_log.write("record store: write of " + std::to_string(group.size()) +
                    " records failed (failure asked for)");
        return false;
    }
    for (const auto& record : group) {
        // A name that occurs twice in a group ends with its later text in the map, while both
        // entries join the list.
        m_records[record.name] = record.gameinfo;
        m_writes.push_back(record);
    }
    return true;
}

void HeadlessRecordStore::failNextWrite() {
    m_failNextWrite = true;
}

std::vector<Record> HeadlessRecordStore::takeWrites() {
    return std::exchange(m_writes, {});
}

}  // namespace bw::platform::headless

/*
 * Forwards reads and writes to the wrapped store and journals successful writes until takeWrites()
 * empties the journal.
 */
#include "scenario/RecordingRecordStore.h"

#include <utility>

namespace bw::scenario {

RecordingRecordStore::RecordingRecordStore(platform::RecordStore& store) : m_store(store) {}

std::optional<std::string> RecordingRecordStore::read(const std::string& name) {
    return m_store.read(name);
}

bool RecordingRecordStore::write(const std::vector<platform::Record>& group) {
    // The store goes first, so a refused group leaves no record in the journal.
    if (!m_store.write(group)) {
        return false;
    }
    m_writes.insert(m_writes.end(), group.begin(), group.end());
    return true;
}

std::vector<platform::Record> RecordingRecordStore::takeWrites() {
    return std::exchange(m_writes, {});
}

}  // namespace bw::scenario

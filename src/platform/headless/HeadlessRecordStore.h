#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/RecordStore.h"

namespace bw::platform::headless {

/// Records kept in memory, with a log of every record written and a switch to make a write fail.
class HeadlessRecordStore final : public RecordStore {
public:
    /// A store that reports failed writes to `log`, which must outlive it.
    explicit HeadlessRecordStore(DebugLog& log);

    std::optional<std::string> read(const std::string& name) override;

    /// Stores the group and logs each of its records, or, when a failure was asked for, fails:
    /// returns false, stores and logs nothing, and says so in the debug log.
    bool write(const std::vector<Record>& group) override;

    /// Makes the next write fail as a whole; the writes after it succeed again.
    void failNextWrite();

    /// The records written since the last take, in writing order; they are forgotten here.
    std::vector<Record> takeWrites();

    /// Every stored record, name to `gameinfo`.
    [[nodiscard]] const std::map<std::string, std::string>& all() const { return m_records; }

private:
    DebugLog& m_log;
    std::map<std::string, std::string> m_records;
    std::vector<Record> m_writes;
    bool m_failNextWrite = false;
};

}  // namespace bw::platform::headless

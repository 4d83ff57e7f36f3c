#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/RecordStore.h"

namespace bw::scenario {

/// A record store that hands every read and write to another store and keeps a journal of the
/// records it wrote, so that a script can print the writes whichever store keeps the records.
class RecordingRecordStore final : public platform::RecordStore {
public:
    /// A journal over `store`, which must outlive it.
    explicit RecordingRecordStore(platform::RecordStore& store);

    std::optional<std::string> read(const std::string& name) override;

    /// Writes the group to the store; when the store took it, adds its records to the journal.
    bool write(const std::vector<platform::Record>& group) override;

    /// The records written since the last take, in writing order; they are forgotten here.
    std::vector<platform::Record> takeWrites();

private:
    platform::RecordStore& m_store;
    std::vector<platform::Record> m_writes;
};

}  // namespace bw::scenario

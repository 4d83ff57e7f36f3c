#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bw::platform {

/// One named local record: its name and the text of its one property, `gameinfo`.
struct Record {
    std::string name;
    std::string gameinfo;
};

/// The named local records of the device; what is written survives the end of the application.
class RecordStore {
public:
    virtual ~RecordStore() = default;

    /// The `gameinfo` of the record with this name, or nothing when it was never written.
    virtual std::optional<std::string> read(const std::string& name) = 0;

    /// Writes a group of records in their order, as one unit: after a failure none of them changed.
    /// Returns false (and the store says why in the debug log) when the write failed.
    virtual bool write(const std::vector<Record>& group) = 0;
};

}  // namespace bw::platform

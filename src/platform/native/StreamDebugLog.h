#pragma once

#include <ostream>
#include <string_view>

#include "platform/Device.h"

namespace bw::platform::native {

/// The developer's log of a desktop run: every line goes to a stream (the error output), after
/// the program's name.
class StreamDebugLog final : public DebugLog {
public:
    /// Writes to `out`, which must outlive the log.
    explicit StreamDebugLog(std::ostream& out) : m_out(out) {}

    void write(std::string_view line) override;

private:
    std::ostream& m_out;
};

}  // namespace bw::platform::native

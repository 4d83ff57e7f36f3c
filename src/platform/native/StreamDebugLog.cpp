/*
 * Prefixes and flushes each log line, so it shows at once.
 */
#include "platform/native/StreamDebugLog.h"

namespace bw::platform::native {

void StreamDebugLog::write(std::string_view line) {
    m_out << "bouncewick: " << line << '\n' << std::flush;
}

}  // namespace bw::platform::native

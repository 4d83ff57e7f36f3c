/*
 * Builds the native facilities and picks the record store once, at construction: the SQLite one if
 * a file is named and a store comes back for it, otherwise one in memory. The rest of the game
 * sees the same interface either way.
 */
#include "platform/native/NativePlatform.h"

#include <utility>

#include "platform/headless/HeadlessRecordStore.h"
#include "platform/native/sqlite/SqliteRecordStore.h"

namespace bw::platform::native {

NativePlatform::NativePlatform(Options options, std::ostream& errors)
    : m_log(errors),
      m_sound(std::move(options.soundsFolder), m_log),
      m_network(m_events, m_log),
      m_launcher(m_log),
      m_accelerometer(m_events),
      m_application(std::move(options.architecture)),
      m_random(options.seed) {
    if (options.recordsFile) {
        m_records = SqliteRecordStore::openOrSetAside(*options.recordsFile, m_log);
        // Stays tied to the SQLite store: a null result makes it false, and the block below then
        // supplies the in-memory store.
        m_savesRecords = m_records != nullptr;
    }
    if (!m_records) {
        // Only a named file that gave no store is reported; running without a file falls back
        // silently.
        if (options.recordsFile) {
            m_log.write("playing on without saving: progress lasts until the game ends");
        }
        // From here on m_records is not null, which platform() relies on when it dereferences it.
        m_records = std::make_unique<headless::HeadlessRecordStore>(m_log);
    }
}

NativePlatform::~NativePlatform() = default;

Platform NativePlatform::platform() {
    return Platform{
        .events = m_events,
        .records = *m_records,
        .sound = m_sound,
        .network = m_network,
        .launcher = m_launcher,
        .accelerometer = m_accelerometer,
        .application = m_application,
        .log = m_log,
        .random = m_random,
    };
}

}  // namespace bw::platform::native

#include "platform/native/NativePlatform.h"

#include <chrono>
#include <utility>

#include "platform/headless/HeadlessRecordStore.h"
#include "platform/native/sqlite/SqliteRecordStore.h"

namespace bw::platform::native {
namespace {

// How long opening the records, and each try at writing them, waits for another program that
// holds the file: opening waits only where the file cannot even be read, and the writer tries
// again until the file frees.
constexpr std::chrono::milliseconds kRecordsBusyTimeout{250};

}  // namespace

NativePlatform::NativePlatform(Options options, std::ostream& errors)
    : m_log(errors),
      m_sound(std::move(options.soundsFolder), m_log),
      m_network(m_events, m_log),
      m_launcher(m_log),
      m_accelerometer(m_events),
      m_application(std::move(options.architecture)),
      m_random(options.seed) {
    if (options.recordsFile) {
        auto file = options.saveRecords
                        ? SqliteRecordStore::openOrSetAside(*options.recordsFile, m_log,
                                                            std::chrono::system_clock::now(),
                                                            kRecordsBusyTimeout)
                        : SqliteRecordStore::openToRead(*options.recordsFile, m_log);
        if (file) {
            auto store = std::make_unique<QueuedRecordStore>(std::move(file), m_log);
            m_recordFile = store.get();
            m_savesRecords = store->saves();
            m_records = std::move(store);
        }
    }
    if (!m_records) {
        if (options.recordsFile && options.saveRecords) {
            m_log.write("playing on without saving: progress lasts until the game ends");
        }
        m_records = std::make_unique<headless::HeadlessRecordStore>(m_log);
    }
}

NativePlatform::~NativePlatform() = default;

void NativePlatform::beforeTick() {
    if (m_recordFile) {
        m_recordFile->report();
    }
}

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

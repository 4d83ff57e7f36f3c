#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/RecordStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bw::platform::native {

/// Closes a SQLite connection once its statements are finalized.
struct CloseSqliteConnection {
    void operator()(sqlite3* connection) const;
};

/// Finalizes a SQLite prepared statement.
struct FinalizeSqliteStatement {
    void operator()(sqlite3_stmt* statement) const;
};

/// An open SQLite connection, closed on destruction.
using SqliteConnection = std::unique_ptr<sqlite3, CloseSqliteConnection>;

/// A SQLite prepared statement, finalized on destruction.
using SqliteStatement = std::unique_ptr<sqlite3_stmt, FinalizeSqliteStatement>;

/// The records in one SQLite database file, in the table `records(name, gameinfo)`. The file keeps
/// a write-ahead log and syncs fully at every commit; every write is one transaction, so a written
/// group survives the end of the application, a crash or a power cut right after, and a failed one
/// leaves the file as it was. Several stores, in this process or others, may have the same file
/// open.
class SqliteRecordStore final : public RecordStore {
public:
    /// How long a store waits for another connection to the file to let go of it before failing.
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};

    /// Opens `file`, creating it, its missing folders and its table when needed, and checks that it
    /// is a sound database whose table has the expected columns. When it cannot, it writes one line
    /// to `log` naming the file and the cause, leaves the file exactly as it was and returns null.
    /// `log` must outlive the store.
    static std::unique_ptr<SqliteRecordStore> open(
        const std::filesystem::path& file, DebugLog& log,
        std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);

    /// Opens `file` as open() does, but a file that cannot serve as the record store (not a
    /// database, truncated, failing its integrity check, unreadable, read-only, a table of other
    /// columns, a folder) is kept aside, never deleted or overwritten: it and the files SQLite
    /// keeps beside it are renamed in the same folder to "<file>.damaged-YYYYMMDDTHHMMSS" (local
    /// time of `now`; "-2", "-3", ... appended while that name is taken), one line in `log` names
    /// the file, why and where it was kept, and a fresh store opens under the original name.
    /// Returns null, after one line in `log`, only when no store can be opened there at all: the
    /// folder cannot be made or written, or another program holds the file locked. `log` must
    /// outlive the store.
    static std::unique_ptr<SqliteRecordStore> openOrSetAside(
        const std::filesystem::path& file, DebugLog& log,
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

    /// The stored text, or nothing when it was never written or reading failed (then the log says
    /// why in one line).
    std::optional<std::string> read(const std::string& name) override;

    /// Inserts or replaces the records in their order in one transaction; texts are stored byte for
    /// byte. On failure rolls back, writes one line to the log and returns false.
    bool write(const std::vector<Record>& group) override;

    /// Every stored record, sorted by name; on a read error, what was read before it (the log says
    /// why in one line).
    std::vector<Record> all();

private:
    // The outcome of one try at opening: the store, or why not and whether the file under the
    // name is to blame (rather than its folder or another program holding it).
    struct Attempt {
        std::unique_ptr<SqliteRecordStore> store;
        std::string cause;
        bool fileAtFault = false;
    };

    static Attempt tryOpen(const std::filesystem::path& file, DebugLog& log,
                           std::chrono::milliseconds busyTimeout);

    SqliteRecordStore(std::string fileName, DebugLog& log, SqliteConnection connection,
                      SqliteStatement select, SqliteStatement insert);

    // Inserts or replaces one record inside the open transaction; SQLITE_OK or the error code.
    int insert(const Record& record);

    std::string m_fileName;
    DebugLog& m_log;
    // Declared before the statements so that they are finalized before it closes.
    SqliteConnection m_connection;
    SqliteStatement m_select;
    SqliteStatement m_insert;
};

}  // namespace bw::platform::native

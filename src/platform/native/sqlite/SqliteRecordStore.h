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
/// open. A store that could only read its file (a read-only file, a folder it cannot write in, a
/// full disk) says so once when it opens and refuses every write without a further line.
class SqliteRecordStore final : public RecordStore {
public:
    /// How long a store waits for another connection to the file to let go of it before failing.
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};

    /// Opens `file`, creating it, its missing folders and its table when needed, and checks that it
    /// is a sound database whose table has the expected columns. A journal that a crash left
    /// beside it is rolled back, as SQLite does. A file that exists but cannot be written opens to
    /// read only, after one line in `log`. When no store can be opened, it writes one line to `log`
    /// naming the file and the cause, leaves an existing file exactly as it was, leaves no file it
    /// made itself behind and returns null. Anything but a regular file or a folder under the name
    /// (a pipe, a device) is never opened. `log` must outlive the store.
    static std::unique_ptr<SqliteRecordStore> open(
        const std::filesystem::path& file, DebugLog& log,
        std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);

    /// Opens `file` as open() does, but a file that SQLite finds is no sound record store (not a
    /// database, truncated, failing its integrity check, a table of other columns, a folder) is
    /// kept aside, never deleted or overwritten: it and the files SQLite keeps beside it are
    /// renamed in the same folder to "<file>.damaged-YYYYMMDDTHHMMSS" (local time of `now`; "-2",
    /// "-3", ... appended while that name is taken), one line in `log` names the file, why and
    /// where it was kept, and a fresh store opens under the original name. A file that is sound but
    /// cannot be written, or cannot be read for a cause other than damage, stays where it is.
    /// Returns null, after one line in `log`, only when no store can be opened there at all: the
    /// folder cannot be made or written, another program holds the file locked, the disk is full
    /// or the name is no regular file. `log` must outlive the store.
    static std::unique_ptr<SqliteRecordStore> openOrSetAside(
        const std::filesystem::path& file, DebugLog& log,
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now(),
        std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);

    /// Opens an existing `file` to read only, never creating, changing or setting aside anything
    /// (for a folder the game cannot write in). Returns null when there is no file, silently, or
    /// when it cannot be read, after one line in `log`. `log` must outlive the store.
    static std::unique_ptr<SqliteRecordStore> openToRead(const std::filesystem::path& file,
                                                         DebugLog& log);

    /// How a write ended.
    enum class WriteOutcome {
        written,
        /// Another connection held the file past the busy timeout; nothing changed.
        busy,
        /// Any other failure; nothing changed.
        failed,
    };

    /// The stored text, or nothing when it was never written or reading failed (then the log says
    /// why in one line).
    std::optional<std::string> read(const std::string& name) override;

    /// Inserts or replaces the records in their order in one transaction; texts are stored byte for
    /// byte. On failure rolls back, writes one line to the log (none when the store only reads)
    /// and returns false.
    bool write(const std::vector<Record>& group) override;

    /// Writes as write() does, but writes nothing to the log: a failure's line (empty when the
    /// store only reads) goes to `failure`.
    WriteOutcome tryWrite(const std::vector<Record>& group, std::string& failure);

    /// Every stored record, sorted by name; nothing on a read error (the log says why in one line).
    std::optional<std::vector<Record>> all();

    /// Whether the store writes to its file; false when it could only read it.
    [[nodiscard]] bool writable() const { return m_insert != nullptr; }

    /// The file's name, as the log lines give it.
    [[nodiscard]] const std::string& fileName() const { return m_fileName; }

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

    // A store that only reads `fileName`, or why not; `cause` says why the file cannot be written.
    static Attempt tryOpenToRead(const std::string& fileName, DebugLog& log,
                                 std::chrono::milliseconds busyTimeout);

    SqliteRecordStore(std::string fileName, DebugLog& log, SqliteConnection connection,
                      SqliteStatement select, SqliteStatement insert, bool walPending);

    // Switches a file that was held by another connection at opening to the write-ahead log;
    // SQLITE_OK once it has one, or the error code.
    int switchToWal();

    // Inserts or replaces one record inside the open transaction; SQLITE_OK or the error code.
    int insert(const Record& record);

    std::string m_fileName;
    DebugLog& m_log;
    // Declared before the statements so that they are finalized before it closes.
    SqliteConnection m_connection;
    SqliteStatement m_select;
    // Null when the store only reads.
    SqliteStatement m_insert;
    // Whether the switch to the write-ahead log waits for another connection to let go.
    bool m_walPending;
};

}  // namespace bw::platform::native

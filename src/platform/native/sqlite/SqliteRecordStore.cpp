#include "platform/native/sqlite/SqliteRecordStore.h"

#include "platform/KeepAside.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <string_view>
#include <system_error>
#include <utility>

namespace bw::platform::native {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS records(name TEXT PRIMARY KEY, gameinfo TEXT NOT NULL)";
// The columns of that table as describeColumns() describes them.
constexpr const char* kExpectedColumns = "name TEXT key, gameinfo TEXT not null";
constexpr const char* kSelectOne = "SELECT gameinfo FROM records WHERE name = ?1";

// Resets a statement on leaving the scope: a statement left stepped keeps the file locked
// against the other connections.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : m_statement(statement) {}
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;
    ~ResetOnExit() { sqlite3_reset(m_statement); }

private:
    sqlite3_stmt* m_statement;
};

std::string utf8(const std::filesystem::path& file) {
    const std::u8string text = file.u8string();
    return {text.begin(), text.end()};
}

std::string errorOf(sqlite3* connection) {
    return sqlite3_errmsg(connection);
}

int prepare(sqlite3* connection, const char* sql, SqliteStatement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int result = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
    statement.reset(raw);
    return result;
}

int execute(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
}

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // The pointer first, then the size, as SQLite advises: the other order can convert twice.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return text == nullptr ? std::string() : std::string(text, size);
}

// Switches the file to a write-ahead log: SQLITE_OK with the journal mode it then has in `mode`,
// or the error code.
int switchJournal(sqlite3* connection, std::string& mode) {
    SqliteStatement statement;
    int result = prepare(connection, "PRAGMA journal_mode = WAL", statement);
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement.get());
    }
    if (result != SQLITE_ROW) {
        return sqlite3_errcode(connection);
    }
    mode = columnText(statement.get(), 0);
    return SQLITE_OK;
}

// The files SQLite keeps beside a database, which belong to it.
constexpr std::string_view kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

fs::path companion(const fs::path& file, std::string_view suffix) {
    fs::path named = file;
    named += std::string(suffix);
    return named;
}

bool present(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// The columns of the records table, like kExpectedColumns, or nothing with the cause in `error`.
std::optional<std::string> describeColumns(sqlite3* connection, std::string& error) {
    SqliteStatement columns;
    if (prepare(connection,
                "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info('records') "
                "ORDER BY cid",
                columns) != SQLITE_OK) {
        error = errorOf(connection);
        return std::nullopt;
    }
    std::string description;
    int result = sqlite3_step(columns.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(columns.get())) {
        if (!description.empty()) {
            description += ", ";
        }
        description += columnText(columns.get(), 0);
        if (const std::string type = columnText(columns.get(), 1); !type.empty()) {
            description += " " + type;
        }
        if (sqlite3_column_int(columns.get(), 3) != 0) {
            description += " key";
        }
        if (sqlite3_column_int(columns.get(), 2) != 0) {
            description += " not null";
        }
    }
    if (result != SQLITE_DONE) {
        error = errorOf(connection);
        return std::nullopt;
    }
    return description;
}

int primaryCode(sqlite3* connection) {
    return sqlite3_errcode(connection) & 0xff;
}

// Another program holding the file is no fault of the file.
bool busy(sqlite3* connection) {
    const int code = primaryCode(connection);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Only SQLite's own finding that the bytes are no sound database blames the file; a full disk, a
// file it may not write, a journal to roll back or a lock are conditions around a sound file.
bool damaged(sqlite3* connection) {
    const int code = primaryCode(connection);
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// What a look at an open file finds.
struct Inspection {
    enum class Verdict {
        sound,
        // Sound, without the records table yet.
        noTable,
        // Not a database, damaged, or a table of other columns: the file is to blame.
        damaged,
        // Held by another connection.
        busy,
        // Could not be looked at for another cause: a journal to roll back on a connection that
        // only reads, a full disk, a folder it may not write in.
        unread,
    };
    Verdict verdict;
    std::string cause;
};

Inspection failedInspection(sqlite3* connection, std::string cause) {
    using Verdict = Inspection::Verdict;
    return {damaged(connection) ? Verdict::damaged
            : busy(connection)  ? Verdict::busy
                                : Verdict::unread,
            std::move(cause)};
}

// Checks the whole file (PRAGMA integrity_check) and the columns of its records table. The full
// check, not the quick one: it also finds an index that disagrees with its table, and the 95
// records take no time to check.
Inspection inspect(sqlite3* connection) {
    using Verdict = Inspection::Verdict;
    SqliteStatement check;
    if (prepare(connection, "PRAGMA integrity_check(1)", check) != SQLITE_OK ||
        sqlite3_step(check.get()) != SQLITE_ROW) {
        return failedInspection(connection, errorOf(connection));
    }
    if (std::string verdict = columnText(check.get(), 0); verdict != "ok") {
        return {Verdict::damaged, std::move(verdict)};
    }
    check.reset();
    std::string error;
    const auto columns = describeColumns(connection, error);
    if (!columns) {
        return failedInspection(connection, error);
    }
    if (columns->empty()) {
        return {Verdict::noTable, {}};
    }
    if (*columns != kExpectedColumns) {
        return {Verdict::damaged,
                "table records has the columns (" + *columns + "), not (" + kExpectedColumns + ")"};
    }
    return {Verdict::sound, {}};
}

// Opens a connection; the connection (even a failed one, for its error) and SQLite's result.
std::pair<SqliteConnection, int> connect(const std::string& name, int flags,
                                         std::chrono::milliseconds busyTimeout) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    SqliteConnection connection(raw);
    if (opened == SQLITE_OK) {
        sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
    }
    return {std::move(connection), opened};
}

// The URI that opens `fileName` as a file nothing changes, which needs neither locks nor the
// shared-memory index beside it: how a sound file is read where SQLite could create neither.
std::string immutableUri(const std::string& fileName) {
    std::string uri = "file:";
    for (const char c : fileName) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Removes what this opening itself made under `file` and left empty: a record file created at a
// full disk would start the next run afresh.
void removeMadeEmpty(const fs::path& file, const std::vector<fs::path>& madeNow) {
    std::error_code error;
    if (fs::file_size(file, error) != 0 || error) {
        return;
    }
    for (const auto& made : madeNow) {
        fs::remove(made, error);
    }
}

}  // namespace

void CloseSqliteConnection::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void FinalizeSqliteStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqliteRecordStore> SqliteRecordStore::open(const fs::path& file, DebugLog& log,
                                                           std::chrono::milliseconds busyTimeout) {
    Attempt attempt = tryOpen(file, log, busyTimeout);
    if (!attempt.store) {
        log.write("record store: cannot open " + utf8(file) + ": " + attempt.cause);
    }
    return std::move(attempt.store);
}

std::unique_ptr<SqliteRecordStore> SqliteRecordStore::openOrSetAside(
    const fs::path& file, DebugLog& log, std::chrono::system_clock::time_point now,
    std::chrono::milliseconds busyTimeout) {
    const std::string fileName = utf8(file);
    Attempt attempt = tryOpen(file, log, busyTimeout);
    if (attempt.store) {
        return std::move(attempt.store);
    }
    if (!attempt.fileAtFault) {
        log.write("record store: cannot open " + fileName + ": " + attempt.cause);
        return nullptr;
    }

    std::error_code error;
    const auto aside = keepAside(file, error, kCompanionSuffixes, now);
    if (!aside) {
        log.write("record store: " + fileName + " is unusable (" + attempt.cause +
                  ") and cannot be moved aside: " + error.message());
        return nullptr;
    }
    Attempt fresh = tryOpen(file, log, busyTimeout);
    if (!fresh.store) {
        log.write("record store: " + fileName + " was unusable (" + attempt.cause +
                  "); kept it as " + utf8(*aside) +
                  ", but cannot start a fresh one: " + fresh.cause);
        return nullptr;
    }
    log.write("record store: " + fileName + " was unusable (" + attempt.cause + "); kept it as " +
              utf8(*aside) + " and started afresh");
    return std::move(fresh.store);
}

std::unique_ptr<SqliteRecordStore> SqliteRecordStore::openToRead(const fs::path& file,
                                                                 DebugLog& log) {
    std::error_code error;
    const auto status = fs::status(file, error);
    if (!fs::exists(status)) {
        return nullptr;
    }
    const std::string fileName = utf8(file);
    if (!fs::is_regular_file(status)) {
        log.write("record store: cannot read " + fileName + ": it is no regular file");
        return nullptr;
    }
    Attempt attempt = tryOpenToRead(fileName, log, kDefaultBusyTimeout);
    if (!attempt.store) {
        log.write("record store: cannot read " + fileName + ": " + attempt.cause);
    }
    return std::move(attempt.store);
}

SqliteRecordStore::Attempt SqliteRecordStore::tryOpenToRead(const std::string& fileName,
                                                            DebugLog& log,
                                                            std::chrono::milliseconds busyTimeout) {
    using Verdict = Inspection::Verdict;
    const auto tryName = [&](const std::string& name, int flags) -> Attempt {
        auto [connection, opened] = connect(name, flags, busyTimeout);
        sqlite3* db = connection.get();
        if (opened != SQLITE_OK) {
            return {nullptr, errorOf(db), damaged(db)};
        }
        const Inspection inspection = inspect(db);
        if (inspection.verdict == Verdict::noTable) {
            return {nullptr, "it holds no records table", false};
        }
        if (inspection.verdict != Verdict::sound) {
            return {nullptr, inspection.cause, inspection.verdict == Verdict::damaged};
        }
        SqliteStatement select;
        if (prepare(db, kSelectOne, select) != SQLITE_OK) {
            return {nullptr, errorOf(db), false};
        }
        return {std::unique_ptr<SqliteRecordStore>(new SqliteRecordStore(
                    fileName, log, std::move(connection), std::move(select), nullptr, false)),
                {},
                false};
    };
    Attempt attempt = tryName(fileName, SQLITE_OPEN_READONLY);
    // Without a log or a journal beside it, a sound file can be read as one that nothing changes,
    // which needs no shared-memory index in the folder; with one, that would miss the log's
    // commits or read the pages of a transaction a crash left half done.
    const auto holdsSomething = [&](std::string_view suffix) {
        std::error_code error;
        const auto size = fs::file_size(companion(fileName, suffix), error);
        return !error && size > 0;
    };
    if (!attempt.store && !attempt.fileAtFault && !holdsSomething("-wal") &&
        !holdsSomething("-journal")) {
        Attempt immutable = tryName(immutableUri(fileName), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (immutable.store || immutable.fileAtFault) {
            return immutable;
        }
    }
    return attempt;
}

SqliteRecordStore::Attempt SqliteRecordStore::tryOpen(const fs::path& file, DebugLog& log,
                                                      std::chrono::milliseconds busyTimeout) {
    using Verdict = Inspection::Verdict;
    std::string fileName = utf8(file);
    std::error_code error;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
        if (error) {
            return {nullptr, "cannot create its folder: " + error.message(), false};
        }
    }
    const auto status = fs::status(file, error);
    const bool fileExists = fs::exists(status) || present(file);
    if (fs::is_directory(status)) {
        return {nullptr, "it is a folder", true};
    }
    // A pipe or a device would hang or feed the store; it is no file of the game's to move.
    if (fileExists && !fs::is_regular_file(status)) {
        return {nullptr, "it is no regular file", false};
    }
    const auto readOnly = [&](const std::string& why) -> Attempt {
        Attempt attempt = tryOpenToRead(fileName, log, busyTimeout);
        if (attempt.store) {
            log.write("record store: cannot write to " + fileName + " (" + why +
                      "); its records are read, but progress will not be saved");
        } else if (!attempt.fileAtFault) {
            attempt.cause = why + "; " + attempt.cause;
        }
        return attempt;
    };

    // A look first through a connection that only reads, before anything may write to the file:
    // SQLite removes the logs beside a file it cannot read when a writing connection closes, and a
    // damaged file must stay as it is for whoever wants to rescue its records.
    bool inspected = false;
    if (fileExists) {
        auto [connection, opened] = connect(fileName, SQLITE_OPEN_READONLY, busyTimeout);
        const Inspection inspection =
            opened == SQLITE_OK ? inspect(connection.get())
                                : failedInspection(connection.get(), errorOf(connection.get()));
        switch (inspection.verdict) {
            case Verdict::damaged:
                return {nullptr, inspection.cause, true};
            case Verdict::busy:
                return {nullptr, inspection.cause, false};
            case Verdict::sound:
            case Verdict::noTable:
                inspected = true;
                break;
            case Verdict::unread:
                // A journal a crash left is rolled back by a connection that writes; that one
                // looks at the file again below.
                break;
        }
    }

    std::vector<fs::path> madeNow;
    if (!fileExists) {
        madeNow.push_back(file);
        for (const auto suffix : kCompanionSuffixes) {
            if (!present(companion(file, suffix))) {
                madeNow.push_back(companion(file, suffix));
            }
        }
    }
    auto connected = connect(
        fileName, SQLITE_OPEN_READWRITE | (fileExists ? 0 : SQLITE_OPEN_CREATE), busyTimeout);
    // Not a structured binding: clang 14 lets no lambda capture one.
    SqliteConnection connection = std::move(connected.first);
    const int opened = connected.second;
    sqlite3* db = connection.get();
    // Gives up on writing: an existing file is read as it is, one made now goes again.
    const auto cannotWrite = [&](std::string why) -> Attempt {
        connection.reset();
        if (!fileExists) {
            removeMadeEmpty(file, madeNow);
            return {nullptr, std::move(why), false};
        }
        return readOnly(why);
    };
    if (opened != SQLITE_OK) {
        return cannotWrite(errorOf(db));
    }
    // SQLite quietly opens a write-protected file read-only; every write would then fail.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return cannotWrite("the file is read-only");
    }
    bool hasTable = inspected;
    if (fileExists && !inspected) {
        const Inspection inspection = inspect(db);
        switch (inspection.verdict) {
            case Verdict::damaged:
                return {nullptr, inspection.cause, true};
            case Verdict::busy:
                return {nullptr, inspection.cause, false};
            case Verdict::unread:
                return cannotWrite(inspection.cause);
            case Verdict::sound:
                hasTable = true;
                break;
            case Verdict::noTable:
                break;
        }
    }
    // With a write-ahead log and a full sync at every commit, a group that was written survives a
    // crash or a power cut right after it. Another connection holding the file keeps it in its
    // journal mode for now; the first write switches it.
    std::string mode;
    const int switched = switchJournal(db, mode);
    const bool walPending = switched != SQLITE_OK && busy(db);
    if (switched != SQLITE_OK && !walPending) {
        return cannotWrite(errorOf(db));
    }
    if (!walPending && mode != "wal") {
        log.write("record store: " + fileName + " keeps its journal mode \"" + mode +
                  "\": no write-ahead log here");
    }
    if (execute(db, "PRAGMA synchronous = FULL") != SQLITE_OK) {
        return cannotWrite(errorOf(db));
    }
    // Creating the table takes the write lock, which another program may hold: a file that has
    // it is read without.
    if (!hasTable && execute(db, kCreateTable) != SQLITE_OK) {
        if (busy(db)) {
            return {nullptr, errorOf(db), false};
        }
        return cannotWrite(errorOf(db));
    }
    SqliteStatement select;
    SqliteStatement insert;
    if (prepare(db, kSelectOne, select) != SQLITE_OK ||
        prepare(db, "INSERT OR REPLACE INTO records(name, gameinfo) VALUES (?1, ?2)", insert) !=
            SQLITE_OK) {
        return cannotWrite(errorOf(db));
    }

    return {std::unique_ptr<SqliteRecordStore>(
                new SqliteRecordStore(std::move(fileName), log, std::move(connection),
                                      std::move(select), std::move(insert), walPending)),
            {},
            false};
}

SqliteRecordStore::SqliteRecordStore(std::string fileName, DebugLog& log,
                                     SqliteConnection connection, SqliteStatement select,
                                     SqliteStatement insert, bool walPending)
    : m_fileName(std::move(fileName)),
      m_log(log),
      m_connection(std::move(connection)),
      m_select(std::move(select)),
      m_insert(std::move(insert)),
      m_walPending(walPending) {}

std::optional<std::string> SqliteRecordStore::read(const std::string& name) {
    const ResetOnExit reset(m_select.get());
    int result = bindText(m_select.get(), 1, name);
    if (result == SQLITE_OK) {
        result = sqlite3_step(m_select.get());
    }
    if (result == SQLITE_ROW) {
        return columnText(m_select.get(), 0);
    }
    if (result != SQLITE_DONE) {
        m_log.write("record store: cannot read \"" + name + "\" from " + m_fileName + ": " +
                    errorOf(m_connection.get()));
    }
    return std::nullopt;
}

std::optional<std::vector<Record>> SqliteRecordStore::all() {
    std::vector<Record> records;
    SqliteStatement select;
    int result =
        prepare(m_connection.get(), "SELECT name, gameinfo FROM records ORDER BY name", select);
    while (result == SQLITE_OK && (result = sqlite3_step(select.get())) == SQLITE_ROW) {
        records.push_back(Record{columnText(select.get(), 0), columnText(select.get(), 1)});
        result = SQLITE_OK;
    }
    if (result != SQLITE_DONE) {
        m_log.write("record store: cannot list the records of " + m_fileName + ": " +
                    errorOf(m_connection.get()));
        return std::nullopt;
    }
    return records;
}

bool SqliteRecordStore::write(const std::vector<Record>& group) {
    std::string failure;
    if (tryWrite(group, failure) == WriteOutcome::written) {
        return true;
    }
    if (!failure.empty()) {
        m_log.write(failure);
    }
    return false;
}

SqliteRecordStore::WriteOutcome SqliteRecordStore::tryWrite(const std::vector<Record>& group,
                                                            std::string& failure) {
    if (!writable()) {
        failure.clear();
        return WriteOutcome::failed;
    }
    sqlite3* db = m_connection.get();
    int result = m_walPending ? switchToWal() : SQLITE_OK;
    // IMMEDIATE takes the write lock up front, so waiting for another connection happens here,
    // under the busy timeout, rather than ending in a deadlock halfway through the group.
    if (result == SQLITE_OK) {
        result = execute(db, "BEGIN IMMEDIATE");
    }
    for (auto record = group.begin(); result == SQLITE_OK && record != group.end(); ++record) {
        result = insert(*record);
    }
    if (result == SQLITE_OK) {
        result = execute(db, "COMMIT");
    }
    if (result == SQLITE_OK) {
        return WriteOutcome::written;
    }

    const std::string cause = errorOf(db);
    const bool held = busy(db);
    // Some errors (a full disk, an I/O error) have rolled the transaction back already.
    if (sqlite3_get_autocommit(db) == 0) {
        execute(db, "ROLLBACK");
    }
    failure = "record store: cannot write a group of " + std::to_string(group.size()) +
              " records to " + m_fileName + ": " + cause;
    return held ? WriteOutcome::busy : WriteOutcome::failed;
}

int SqliteRecordStore::switchToWal() {
    std::string mode;
    const int result = switchJournal(m_connection.get(), mode);
    if (result == SQLITE_OK) {
        m_walPending = false;
    }
    return result;
}

int SqliteRecordStore::insert(const Record& record) {
    const ResetOnExit reset(m_insert.get());
    int result = bindText(m_insert.get(), 1, record.name);
    if (result == SQLITE_OK) {
        result = bindText(m_insert.get(), 2, record.gameinfo);
    }
    if (result == SQLITE_OK) {
        result = sqlite3_step(m_insert.get());
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace bw::platform::native

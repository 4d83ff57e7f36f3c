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

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS records(name TEXT PRIMARY KEY, gameinfo TEXT NOT NULL)";
// The columns of that table as describeColumns() describes them.
constexpr const char* kExpectedColumns = "name TEXT key, gameinfo TEXT not null";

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

// What PRAGMA integrity_check finds wrong with the file, or nothing when it is sound. The full
// check, not the quick one: it also finds an index that disagrees with its table, and the 95
// records take no time to check.
std::optional<std::string> damageIn(sqlite3* connection) {
    SqliteStatement check;
    if (prepare(connection, "PRAGMA integrity_check(1)", check) != SQLITE_OK ||
        sqlite3_step(check.get()) != SQLITE_ROW) {
        return errorOf(connection);
    }
    std::string verdict = columnText(check.get(), 0);
    if (verdict == "ok") {
        return std::nullopt;
    }
    return verdict;
}

// Switches the file to a write-ahead log; the journal mode it then has, or nothing on an error.
std::optional<std::string> journalMode(sqlite3* connection) {
    SqliteStatement mode;
    if (prepare(connection, "PRAGMA journal_mode = WAL", mode) != SQLITE_OK ||
        sqlite3_step(mode.get()) != SQLITE_ROW) {
        return std::nullopt;
    }
    return columnText(mode.get(), 0);
}

// The files SQLite keeps beside a database, which belong to it.
constexpr std::string_view kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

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

// Another program holding the file is no fault of the file.
bool busy(sqlite3* connection) {
    const int code = sqlite3_errcode(connection) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

struct Fault {
    std::string cause;
    bool fileAtFault;
};

// What keeps an existing file from serving as the record store, or nothing. Checked on a
// connection that only reads, before anything may write to the file: SQLite removes the logs
// beside a file it cannot read when a writing connection closes, and a damaged file must stay as
// it is for whoever wants to rescue its records.
std::optional<Fault> faultOf(const std::string& fileName, std::chrono::milliseconds busyTimeout) {
    sqlite3* rawConnection = nullptr;
    const int opened =
        sqlite3_open_v2(fileName.c_str(), &rawConnection, SQLITE_OPEN_READONLY, nullptr);
    const SqliteConnection connection(rawConnection);
    sqlite3* db = connection.get();
    if (opened != SQLITE_OK) {
        return Fault{errorOf(db), !busy(db)};
    }
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
    if (const auto damage = damageIn(db)) {
        return Fault{*damage, !busy(db)};
    }
    std::string error;
    const auto columns = describeColumns(db, error);
    if (!columns) {
        return Fault{error, !busy(db)};
    }
    // No table yet is fine: it is made on opening.
    if (!columns->empty() && *columns != kExpectedColumns) {
        return Fault{
            "table records has the columns (" + *columns + "), not (" + kExpectedColumns + ")",
            true};
    }
    return std::nullopt;
}

}  // namespace

void CloseSqliteConnection::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void FinalizeSqliteStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqliteRecordStore> SqliteRecordStore::open(const std::filesystem::path& file,
                                                           DebugLog& log,
                                                           std::chrono::milliseconds busyTimeout) {
    Attempt attempt = tryOpen(file, log, busyTimeout);
    if (!attempt.store) {
        log.write("record store: cannot open " + utf8(file) + ": " + attempt.cause);
    }
    return std::move(attempt.store);
}

std::unique_ptr<SqliteRecordStore> SqliteRecordStore::openOrSetAside(
    const std::filesystem::path& file, DebugLog& log, std::chrono::system_clock::time_point now) {
    const std::string fileName = utf8(file);
    Attempt attempt = tryOpen(file, log, kDefaultBusyTimeout);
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
    Attempt fresh = tryOpen(file, log, kDefaultBusyTimeout);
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

SqliteRecordStore::Attempt SqliteRecordStore::tryOpen(const std::filesystem::path& file,
                                                      DebugLog& log,
                                                      std::chrono::milliseconds busyTimeout) {
    std::string fileName = utf8(file);
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            return {nullptr, "cannot create its folder: " + error.message(), false};
        }
    }
    // Whatever stands under the file's name is to blame when opening fails; when nothing does,
    // the folder is.
    const bool fileExists = std::filesystem::exists(std::filesystem::symlink_status(file, error));
    if (fileExists) {
        if (auto fault = faultOf(fileName, busyTimeout)) {
            return {nullptr, std::move(fault->cause), fault->fileAtFault};
        }
    }

    sqlite3* rawConnection = nullptr;
    const int opened = sqlite3_open_v2(fileName.c_str(), &rawConnection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection(rawConnection);
    sqlite3* db = connection.get();
    const auto fail = [&] { return Attempt{nullptr, errorOf(db), fileExists && !busy(db)}; };
    if (opened != SQLITE_OK) {
        return fail();
    }
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
    // SQLite quietly opens a write-protected file read-only; every write would then fail.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return {nullptr, "the file is read-only", true};
    }
    // With a write-ahead log and a full sync at every commit, a group that was written survives a
    // crash or a power cut right after it.
    const auto mode = journalMode(db);
    if (!mode) {
        return fail();
    }
    if (*mode != "wal") {
        log.write("record store: " + fileName + " keeps its journal mode \"" + *mode +
                  "\": no write-ahead log here");
    }
    if (execute(db, "PRAGMA synchronous = FULL") != SQLITE_OK ||
        execute(db, kCreateTable) != SQLITE_OK) {
        return fail();
    }
    SqliteStatement select;
    SqliteStatement insert;
    if (prepare(db, "SELECT gameinfo FROM records WHERE name = ?1", select) != SQLITE_OK ||
        prepare(db, "INSERT OR REPLACE INTO records(name, gameinfo) VALUES (?1, ?2)", insert) !=
            SQLITE_OK) {
        return fail();
    }

    return {
        std::unique_ptr<SqliteRecordStore>(new SqliteRecordStore(
            std::move(fileName), log, std::move(connection), std::move(select), std::move(insert))),
        {},
        false};
}

SqliteRecordStore::SqliteRecordStore(std::string fileName, DebugLog& log,
                                     SqliteConnection connection, SqliteStatement select,
                                     SqliteStatement insert)
    : m_fileName(std::move(fileName)),
      m_log(log),
      m_connection(std::move(connection)),
      m_select(std::move(select)),
      m_insert(std::move(insert)) {}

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

std::vector<Record> SqliteRecordStore::all() {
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
    }
    return records;
}

bool SqliteRecordStore::write(const std::vector<Record>& group) {
    sqlite3* db = m_connection.get();
    // IMMEDIATE takes the write lock up front, so waiting for another connection happens here,
    // under the busy timeout, rather than ending in a deadlock halfway through the group.
    int result = execute(db, "BEGIN IMMEDIATE");
    for (auto record = group.begin(); result == SQLITE_OK && record != group.end(); ++record) {
        result = insert(*record);
    }
    if (result == SQLITE_OK) {
        result = execute(db, "COMMIT");
    }
    if (result == SQLITE_OK) {
        return true;
    }

    const std::string cause = errorOf(db);
    // Some errors (a full disk, an I/O error) have rolled the transaction back already.
    if (sqlite3_get_autocommit(db) == 0) {
        execute(db, "ROLLBACK");
    }
    m_log.write("record store: cannot write a group of " + std::to_string(group.size()) +
                " records to " + m_fileName + ": " + cause);
    return false;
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

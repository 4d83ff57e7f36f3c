#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/native/sqlite/SqliteRecordStore.h"

namespace bw::platform::native {

/// A plain connection of the test's own, beside the store's.
class RawConnection {
public:
    explicit RawConnection(const std::filesystem::path& file) {
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        m_connection.reset(raw);
    }

    void run(const char* sql) {
        EXPECT_EQ(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(m_connection.get());
    }

    /// The text of the record as this connection sees the file, or nothing.
    std::optional<std::string> gameinfo(const std::string& name) {
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(m_connection.get(), "SELECT gameinfo FROM records WHERE name = ?1", -1,
                           &raw, nullptr);
        const SqliteStatement select(raw);
        sqlite3_bind_text(raw, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(raw) != SQLITE_ROW) {
            return std::nullopt;
        }
        return reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    }

private:
    SqliteConnection m_connection;
};

}  // namespace bw::platform::native

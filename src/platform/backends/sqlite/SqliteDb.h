#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/StoreBackend.h"

namespace platform::sqlite {

// What SQLite said when a call failed: its result code and its words.
struct SqlError {
    int code = SQLITE_ERROR;
    std::string text;
    int systemError = 0;  // errno of the failed system call, when there was one

    // Said of a file that is no database or whose pages are damaged.
    bool Damaged() const;
    StoreError::Kind Kind() const;
};

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// One connection to a database file, closed with the object; statements still alive keep it
// open until they are finalized.
class SqliteDb {
  public:
    enum class Mode {
        Read,           // never writes
        ReadImmutable,  // reads a file in a folder that cannot hold a lock file
        Write,          // the file must exist
        Create,         // the file is created when missing
    };

    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    bool Open(const std::filesystem::path& path, Mode mode, SqlError& error);
    sqlite3* Handle() const { return db_; }
    bool ReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

    // Runs statements that return no rows, or only rows to ignore.
    bool Execute(const char* sql, SqlError& error);
    Statement Prepare(const char* sql, SqlError& error);
    // Steps a statement that returns no rows, then resets it for the next use.
    bool Run(sqlite3_stmt* statement, SqlError& error);
    // The first column of the first row of a one-row pragma or query, as an integer.
    bool QueryInt(const char* sql, int64_t& value, SqlError& error);
    // The last error of this connection.
    SqlError LastError() const;

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace platform::sqlite

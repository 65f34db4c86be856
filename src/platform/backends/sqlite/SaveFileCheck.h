#pragma once

#include <string>

#include "platform/backends/sqlite/SqliteDb.h"

namespace platform::sqlite {

// What a database at the save path is, found by reading it only.
struct SaveFileCheck {
    enum class Kind {
        Ours,        // marked as a save file, current layout, intact
        Older,       // the save file's layout from a build before files were marked, intact
        Blank,       // a database with nothing in it
        Damaged,     // SQLite calls it corrupt or no database, or it fails the integrity check
        Foreign,     // another program's database
        Newer,       // a save file of a newer build: its layout is not known here
        Unreadable,  // it could not be read (locked, an I/O error): nothing is known of it
    };
    Kind kind = Kind::Unreadable;
    std::string reason;    // for the log line, when it is not usable as it is
    int code = SQLITE_OK;  // SQLite's result code when it is unreadable
};

// Marks of the save file in the database header, and its one table.
constexpr int kApplicationId = 0x46534C43;  // "FSLC"
constexpr int kSchemaVersion = 1;
constexpr const char* kStoreTableSql =
    "CREATE TABLE store(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

SaveFileCheck CheckSaveFile(SqliteDb& db);

}  // namespace platform::sqlite

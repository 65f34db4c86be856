/*
 * Decides what an opened database is from two header numbers, its schema and an integrity check,
 * with statements that only read. CheckSaveFile reads the numbers and the schema first, picks a
 * kind from them, and runs the costly integrity check last, so a foreign or newer file is turned
 * away without a full scan. A query that fails on the way goes through Failed, which tells damage
 * from a file that merely could not be read.
 */
#include "platform/backends/sqlite/SaveFileCheck.h"

#include <vector>

namespace platform::sqlite {

namespace {

using Kind = SaveFileCheck::Kind;

SaveFileCheck Failed(const SqlError& error) {
    return {error.Damaged() ? Kind::Damaged : Kind::Unreadable, error.text, error.code};
}

struct SchemaEntry {
    std::string type, name, sql;
    bool textual = false;  // a blob spelling "table" reads the same as text but is not our layout
};

bool ReadSchema(SqliteDb& db, std::vector<SchemaEntry>& entries, SqlError& error) {
    Statement query = db.Prepare(
        "SELECT type, name, sql, typeof(type) = 'text' AND typeof(name) = 'text' AND "
        "typeof(sql) = 'text' FROM sqlite_schema",
        error);
    if (!query) return false;
    int rc;
    while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
        SchemaEntry& entry = entries.emplace_back();
        for (int column = 0; column < 3; ++column) {
            const auto* text = sqlite3_column_text(query.get(), column);
            // A NULL column, such as the sql of an automatic index, comes back as a null pointer
            // and is kept as an empty string.
            std::string value = text ? reinterpret_cast<const char*>(text) : "";
            (column == 0 ? entry.type : column == 1 ? entry.name : entry.sql) = std::move(value);
        }
        entry.textual = sqlite3_column_int(query.get(), 3) != 0;
    }
    if (rc == SQLITE_DONE) return true;
    error = db.LastError();
    return false;
}

// The SQL is compared byte for byte, so the same columns with other spacing do not match. WITHOUT
// ROWID keeps the primary key in the table itself, so no automatic index adds a second entry.
bool IsStoreTableAlone(const std::vector<SchemaEntry>& entries) {
    return entries.size() == 1 && entries[0].textual && entries[0].type == "table" &&
           entries[0].name == "store" && entries[0].sql == kStoreTableSql;
}

// Fills `found` with "ok" or the first fault the check found; false when it could not run.
bool Intact(SqliteDb& db, std::string& found, SqlError& error) {
    Statement check = db.Prepare("PRAGMA integrity_check", error);
    if (!check) return false;
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) {
        error = db.LastError();
        return false;
    }
    const auto* text = sqlite3_column_text(check.get(), 0);
    found = text ? reinterpret_cast<const char*>(text) : "no result";
    return true;
}

}  // namespace

SaveFileCheck CheckSaveFile(SqliteDb& db) {
    SqlError error;
    int64_t applicationId = 0;
    int64_t schemaVersion = 0;
    std::vector<SchemaEntry> schema;
    if (!db.QueryInt("PRAGMA application_id", applicationId, error) ||
        !db.QueryInt("PRAGMA user_version", schemaVersion, error) ||
        !ReadSchema(db, schema, error)) {
        return Failed(error);
    }

    Kind kind;
    if (applicationId == kApplicationId) {
        // Tested before the tables, since a newer layout may have other tables and must not be
        // taken for damage.
        if (schemaVersion > kSchemaVersion) {
            return {Kind::Newer,
                    "layout version " + std::to_string(schemaVersion) + ", this build knows " +
                        std::to_string(kSchemaVersion),
                    SQLITE_OK};
        }
        if (schemaVersion != kSchemaVersion || !IsStoreTableAlone(schema))
            return {Kind::Damaged, "its tables are not the save file's", SQLITE_OK};
        kind = Kind::Ours;
    } else if (applicationId != 0) {
        return {Kind::Foreign, "it is marked as another program's", SQLITE_OK};
    } else if (schema.empty()) {
        kind = Kind::Blank;
    } else if (IsStoreTableAlone(schema) && schemaVersion == 0) {
        kind = Kind::Older;
    } else {
        return {Kind::Foreign, "its tables are not the save file's", SQLITE_OK};
    }

    std::string found;
    if (!Intact(db, found, error)) return Failed(error);
    if (found != "ok") return {Kind::Damaged, "integrity check: " + found, SQLITE_OK};
    return {kind, "", SQLITE_OK};
}

}  // namespace platform::sqlite

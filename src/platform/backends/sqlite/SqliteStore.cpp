#include "platform/backends/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Why opening failed, for the one log line.
struct OpenFailure {
    std::string reason;
};

std::string Message(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// Runs a statement that returns no rows, or only rows to ignore (journal_mode returns one).
bool Execute(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : Message(db);
    sqlite3_free(message);
    return false;
}

Statement Prepare(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        error = Message(db);
        return nullptr;
    }
    return Statement(statement);
}

bool Run(sqlite3* db, sqlite3_stmt* statement, std::string& error) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    error = Message(db);
    return false;
}

// "ok", or what the check found first.
std::string IntegrityCheck(sqlite3* db) {
    std::string error;
    Statement check = Prepare(db, "PRAGMA integrity_check", error);
    if (!check) return error;
    std::string result;
    const int rc = sqlite3_step(check.get());
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(check.get(), 0);
        result = text ? reinterpret_cast<const char*>(text) : "no result";
    } else {
        result = Message(db);
    }
    return result;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    return fs::path(path.native() + suffix);
}

// Renames the file and its journal files aside; the new name, or empty when it could not be done.
std::optional<fs::path> MoveAside(const fs::path& path, std::string& error) {
    const std::string stamp = ".corrupt-" + Timestamp();
    fs::path aside = WithSuffix(path, stamp);
    for (int n = 1; fs::exists(aside) && n < 1000; ++n)
        aside = WithSuffix(path, stamp + "-" + std::to_string(n));
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // A stale journal must not be replayed into the fresh database.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        const fs::path from = WithSuffix(path, side);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(aside, side), ec);
        if (ec) fs::remove(from, ec);
    }
    return aside;
}

}  // namespace

struct SqliteStore::Connection {
    sqlite3* db = nullptr;
    Statement begin, commit, rollback, upsert, remove, removeAll, selectAll;

    ~Connection() {
        begin.reset();
        commit.reset();
        rollback.reset();
        upsert.reset();
        remove.reset();
        removeAll.reset();
        selectAll.reset();
        sqlite3_close(db);
    }

    // Empty on success, else why the file is unusable.
    std::optional<OpenFailure> Open(const fs::path& path) {
        const int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return OpenFailure{Message(db)};
        std::string error;
        if (!Execute(db, "PRAGMA journal_mode=WAL", error)) return OpenFailure{error};
        if (!Execute(db, "PRAGMA synchronous=NORMAL", error)) return OpenFailure{error};
        if (const std::string check = IntegrityCheck(db); check != "ok") {
            return OpenFailure{"integrity check: " + check};
        }
        // No declared type for value: each row keeps the type it was written with.
        if (!Execute(db,
                     "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY NOT NULL, value) "
                     "WITHOUT ROWID",
                     error)) {
            return OpenFailure{error};
        }
        begin = Prepare(db, "BEGIN IMMEDIATE", error);
        commit = Prepare(db, "COMMIT", error);
        rollback = Prepare(db, "ROLLBACK", error);
        upsert = Prepare(db,
                         "INSERT INTO store(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         error);
        remove = Prepare(db, "DELETE FROM store WHERE key = ?1", error);
        removeAll = Prepare(db, "DELETE FROM store", error);
        selectAll = Prepare(db, "SELECT key, value FROM store ORDER BY key", error);
        if (!begin || !commit || !rollback || !upsert || !remove || !removeAll || !selectAll) {
            return OpenFailure{"not a save file of this game (" + error + ")"};
        }
        return std::nullopt;
    }
};

SqliteStore::SqliteStore(fs::path path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

SqliteStore::~SqliteStore() = default;

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& path) {
    auto connection = std::make_unique<Connection>();
    std::optional<OpenFailure> failure = connection->Open(path);
    if (!failure) {
        return std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(connection)));
    }
    connection.reset();
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        Log::Error("Store: a save file cannot be created at " + path.string() + " (" +
                   failure->reason + ")");
        return nullptr;
    }
    if (!fs::is_regular_file(path, ec)) {
        Log::Error("Store: the save path " + path.string() + " is not a file (" + failure->reason +
                   "); it is left as it is");
        return nullptr;
    }
    std::string error;
    const std::optional<fs::path> aside = MoveAside(path, error);
    if (!aside) {
        Log::Error("Store: the save file " + path.string() + " cannot be used (" + failure->reason +
                   ") nor moved aside (" + error + ")");
        return nullptr;
    }
    Log::Error("Store: the save file " + path.string() + " cannot be used (" + failure->reason +
               "); it was moved to " + aside->string() +
               " and the game starts with an empty store");
    connection = std::make_unique<Connection>();
    if (std::optional<OpenFailure> again = connection->Open(path)) {
        Log::Error("Store: a new save file cannot be created at " + path.string() + " (" +
                   again->reason + ")");
        return nullptr;
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(connection)));
}

StoreValues SqliteStore::Load() {
    StoreValues values;
    sqlite3_stmt* select = connection_->selectAll.get();
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 value = sqlite3_column_int64(select, 1);
                if (value < std::numeric_limits<int32_t>::min() ||
                    value > std::numeric_limits<int32_t>::max()) {
                    Log::Error("Store: the saved value of \"" + key +
                               "\" is out of range for an int; the key reads as missing");
                    continue;
                }
                values.emplace(std::move(key), static_cast<int32_t>(value));
                break;
            }
            case SQLITE_FLOAT:
                values.emplace(std::move(key),
                               static_cast<float>(sqlite3_column_double(select, 1)));
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                values.emplace(
                    std::move(key),
                    std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
                break;
            }
            default:
                Log::Error("Store: the saved value of \"" + key +
                           "\" is neither an int, a float nor a text; the key reads as missing");
        }
    }
    if (rc != SQLITE_DONE) {
        Log::Error("Store: reading the save file " + path_.string() +
                   " stopped early: " + Message(connection_->db));
    }
    sqlite3_reset(select);
    return values;
}

bool SqliteStore::Commit(const StoreBatch& batch, std::string& error) {
    Connection& c = *connection_;
    if (!Run(c.db, c.begin.get(), error)) return false;
    bool ok = !batch.deleteAll || Run(c.db, c.removeAll.get(), error);
    for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
        const std::string& key = it->first;
        const std::optional<StoreValue>& value = it->second;
        sqlite3_stmt* statement = value ? c.upsert.get() : c.remove.get();
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* i = std::get_if<int32_t>(&*value)) {
                sqlite3_bind_int(statement, 2, *i);
            } else if (const auto* f = std::get_if<float>(&*value)) {
                sqlite3_bind_double(statement, 2, static_cast<double>(*f));
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()),
                                  SQLITE_STATIC);
            }
        }
        ok = Run(c.db, statement, error);
    }
    if (ok && Run(c.db, c.commit.get(), error)) return true;
    std::string ignored;
    if (!sqlite3_get_autocommit(c.db)) Run(c.db, c.rollback.get(), ignored);
    return false;
}

std::optional<fs::path> DefaultSavePath() {
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        return std::nullopt;
    }
    return base / "forgeslice" / "save.db";
}

std::unique_ptr<StoreBackend> OpenSaveFile(const fs::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Error("Store: the folder of the save file " + path.string() + " cannot be created (" +
                   ec.message() + "); nothing will be saved this run");
        return std::make_unique<MemoryStoreBackend>();
    }
    if (auto store = SqliteStore::Open(path)) return store;
    Log::Error("Store: nothing will be saved this run");
    return std::make_unique<MemoryStoreBackend>();
}

}  // namespace platform

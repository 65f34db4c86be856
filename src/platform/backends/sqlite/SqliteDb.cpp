/*
 * Wraps one SQLite connection and turns its failures into SqlError values, which Kind then sorts
 * into the store's own error kinds. Open comes first; Prepare hands out statements that own
 * themselves, Run reuses them, and QueryInt and Execute serve one-off SQL. Error details are
 * copied from the connection straight after a failed call, because the next call on it may
 * overwrite them.
 */
#include "platform/backends/sqlite/SqliteDb.h"

#include <cerrno>

namespace platform::sqlite {

namespace {

// A lock held by another program is waited for this long before a call gives up.
constexpr int kBusyMilliseconds = 250;

// "file:" URIs take the path percent-encoded, so no character of it can pass for a parameter.
std::string FileUri(const std::filesystem::path& path, const char* parameters) {
    static const char* const hex = "0123456789ABCDEF";
    std::string uri = "file:";
    // Bytes are read unsigned, so one above 127 stays inside the hex table: 0xC3 becomes "%C3". A
    // name like "a?b.db" becomes "a%3Fb.db".
    for (const unsigned char c : path.native()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + parameters;
}

}  // namespace

bool SqlError::Damaged() const {
    // The low byte of an extended code is its primary code: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

StoreError::Kind SqlError::Kind() const {
    // SQLite calls some refusals of a full or read-only disk plain I/O errors.
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return StoreError::Kind::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return StoreError::Kind::ReadOnly;
        default:
            break;
    }
    switch (code & 0xff) {
        case SQLITE_FULL:
            return StoreError::Kind::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return StoreError::Kind::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreError::Kind::Locked;
        default:
            return StoreError::Kind::Other;
    }
}

SqliteDb::~SqliteDb() {
    sqlite3_close_v2(db_);
}

bool SqliteDb::Open(const std::filesystem::path& path, Mode mode, SqlError& error) {
    // Without this flag SQLite may take "file:..." as a plain file name.
    int flags = SQLITE_OPEN_URI;
    std::string uri;
    switch (mode) {
        case Mode::Read:
            flags |= SQLITE_OPEN_READONLY;
            uri = FileUri(path, "");
            break;
        case Mode::ReadImmutable:
            flags |= SQLITE_OPEN_READONLY;
            // Immutable makes SQLite skip locks and ignore a WAL journal, so it suits only a file
            // that nobody changes meanwhile.
            uri = FileUri(path, "?immutable=1");
            break;
        case Mode::Write:
            flags |= SQLITE_OPEN_READWRITE;
            uri = FileUri(path, "");
            break;
        case Mode::Create:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            uri = FileUri(path, "");
            break;
    }
    const int rc = sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and is closed by
        // the destructor. It is null when SQLite could not allocate it.
        error = db_ ? LastError() : SqlError{rc, sqlite3_errstr(rc)};
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    return true;
}

SqlError SqliteDb::LastError() const {
    if (!db_) return SqlError{SQLITE_NOMEM, "out of memory"};
    return SqlError{sqlite3_extended_errcode(db_), sqlite3_errmsg(db_), sqlite3_system_errno(db_)};
}

bool SqliteDb::Execute(const char* sql, SqlError& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = LastError();
    // The message belongs to SQLite's allocator, so it is copied before sqlite3_free, which
    // accepts null.
    if (message) error.text = message;
    sqlite3_free(message);
    return false;
}

Statement SqliteDb::Prepare(const char* sql, SqlError& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        error = LastError();
        return nullptr;
    }
    return Statement(statement);
}

bool SqliteDb::Run(sqlite3_stmt* statement, SqlError& error) {
    const int rc = sqlite3_step(statement);
    // The error is read before the reset below. Clearing the bindings afterwards drops pointers to
    // text that the caller may free once Run returns.
    if (rc != SQLITE_DONE) error = LastError();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool SqliteDb::QueryInt(const char* sql, int64_t& value, SqlError& error) {
    Statement query = Prepare(sql, error);
    if (!query) return false;
    const int rc = sqlite3_step(query.get());
    if (rc != SQLITE_ROW) {
        // A query that ends without a row is no error to SQLite, so the connection has none to
        // report and one is made here.
        error = rc == SQLITE_DONE ? SqlError{SQLITE_ERROR, "no result"} : LastError();
        return false;
    }
    value = sqlite3_column_int64(query.get(), 0);
    return true;
}

}  // namespace platform::sqlite

/*
 * Keeps the game's keys and values in one SQLite file, after deciding whether the file found at
 * the path may be written at all. OpenSaveFile leads through Open to OpenFile, which classifies
 * the file over a reading connection and records the outcome in layout_, refusal_ or waiting_.
 * OpenWriter then carries out what layout_ still asks for and keeps a Writer with its prepared
 * statements. Load reads through the writer, or through the reader while there is no writer yet.
 * Commit stops at waiting_ or refusal_, and otherwise opens the writer late if an earlier attempt
 * failed.
 */
#include "platform/backends/sqlite/SqliteStore.h"

#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/backends/sqlite/SaveFileCheck.h"
#include "platform/backends/sqlite/SqliteDb.h"
#include "platform/core/Log.h"

namespace platform {

namespace fs = std::filesystem;
using sqlite::SaveFileCheck;
using sqlite::SqlError;
using sqlite::SqliteDb;
using sqlite::Statement;

namespace {

// UTC keeps the names independent of the time zone and sortable by time. The stamp resolves to one
// second, so two calls within a second return the same text; MoveAside numbers its names for that
// case.
std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Appends to the whole name instead of replacing the extension: "save.db" with "-wal" becomes
// "save.db-wal", the name SQLite gives its own journal.
fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    return fs::path(path.native() + suffix);
}

// A missing file, an empty one and one whose size cannot be read all count as having no content;
// the error code overload keeps file_size from throwing.
bool HasContent(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return !ec && size > 0;
}

// SQLite makes its journal files with the save's own rights: a save read while it had no write
// bits leaves journal files without them, which would keep it from being written ever after,
// even once the save is writable again. They hold nothing a writer needs to keep from anyone.
void LetJournalFilesBeWritten(const fs::path& path) {
    for (const char* side : {"-wal", "-shm"}) {
        const fs::path file = WithSuffix(path, side);
        struct stat info {};
        // A missing journal file is skipped, and so is one of another user, whose rights an
        // ordinary process may not change.
        if (::stat(file.c_str(), &info) != 0 || info.st_uid != ::geteuid()) continue;
        // The mask drops the file type bits that stat mixes into st_mode and keeps the rights:
        // 0444 becomes 0644.
        if ((info.st_mode & S_IWUSR) == 0) ::chmod(file.c_str(), (info.st_mode & 07777) | S_IWUSR);
    }
}

// Which part of the save refuses to be written, in the player's words.
std::string ReadOnlyPart(const fs::path& path) {
    // A bare file name has an empty parent path, which access would reject, so the current folder
    // stands in for it.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (::access(path.c_str(), W_OK) != 0) return "save file";
    if (::access(folder.c_str(), W_OK) != 0) return "save folder";
    for (const char* side : {"-wal", "-shm"}) {
        const fs::path file = WithSuffix(path, side);
        if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0)
            return "save journal";
    }
    // The rights explain nothing here, so the refusal is put down to the file itself.
    return "save file";
}

StoreError ToStoreError(const SqlError& error, const fs::path& path) {
    StoreError refused{error.Kind(), error.text, ""};
    // For other kinds of failure `what` stays empty, as no part of the save is to blame.
    if (refused.kind == StoreError::Kind::ReadOnly) refused.what = ReadOnlyPart(path);
    return refused;
}

// Renames the file and its journal files aside; the new name, or empty when it could not be done.
std::optional<fs::path> MoveAside(const fs::path& path, const std::string& why,
                                  std::string& error) {
    const std::string stamp = "." + why + "-" + Timestamp();
    fs::path aside = WithSuffix(path, stamp);
    // A POSIX rename silently replaces an existing target, so a free name is looked for first: the
    // plain stamp, then the stamp with "-1", "-2" and so on.
    for (int n = 1; fs::exists(aside) && n < 1000; ++n)
        aside = WithSuffix(path, stamp + "-" + std::to_string(n));
    std::error_code ec;
    // The main file moves before its journals: when this fails, nothing has been touched and the
    // caller can leave the save as it was.
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // A stale journal must not be replayed into the fresh database; one with pages in it goes
    // with its file. The shared-memory index holds nothing of its own.
    for (const char* side : {"-wal", "-journal", "-shm"}) {
        const fs::path from = WithSuffix(path, side);
        if (!fs::exists(from, ec)) continue;
        const bool index = std::string_view(side) == "-shm";
        if (!index && HasContent(from)) fs::rename(from, WithSuffix(aside, side), ec);
        // What still lies under the old name is deleted: the index, an empty journal, or one that
        // could not be renamed.
        if (fs::exists(from, ec)) fs::remove(from, ec);
    }
    return aside;
}

// Reads what the file is without writing to it. A file whose lock file cannot be made (a full
// disk, a read-only folder) is read as it stands, when no journal waits to be replayed into it.
// A save read again while the game plays does not wait for another program's lock.
SaveFileCheck ReadAndCheck(const fs::path& path, std::unique_ptr<SqliteDb>& db, bool waitForLock) {
    SqlError error;
    db = std::make_unique<SqliteDb>();
    // The difference matters to OpenFile: a damaged file is moved aside, an unreadable one stays
    // where it is.
    if (!db->Open(path, SqliteDb::Mode::Read, error))
        return {error.Damaged() ? SaveFileCheck::Kind::Damaged : SaveFileCheck::Kind::Unreadable,
                error.text, error.code};
    if (!waitForLock) sqlite3_busy_timeout(db->Handle(), 0);
    SaveFileCheck check = sqlite::CheckSaveFile(*db);
    // A lock held by another program is respected: a file read past it could be half-written.
    const StoreError::Kind refusal = SqlError{check.code, check.reason}.Kind();
    // The second attempt is limited to a file that is unreadable for a reason other than a lock
    // and has an empty or missing -wal. Pages waiting there are part of the save, and reading
    // without them would show an older state.
    if (check.kind != SaveFileCheck::Kind::Unreadable || refusal == StoreError::Kind::Locked ||
        HasContent(WithSuffix(path, "-wal"))) {
        return check;
    }
    auto immutable = std::make_unique<SqliteDb>();
    if (!immutable->Open(path, SqliteDb::Mode::ReadImmutable, error)) return check;
    SaveFileCheck again = sqlite::CheckSaveFile(*immutable);
    // When the second reading fails too, the first result stands, with the reason from the
    // ordinary way of opening. The connection is swapped only after a usable verdict, so the
    // caller goes on with the one that was checked.
    if (again.kind == SaveFileCheck::Kind::Unreadable) return check;
    db = std::move(immutable);
    return again;
}

// Whether a database holds nothing yet, so laying out the save file in it loses nothing.
bool IsBlank(SqliteDb& db, SqlError& error) {
    // The writer opens the path some time after the file was classified, and another program may
    // have put a database there in between. This looks again through the writing connection; a
    // header mark without tables, or tables without a mark, both count as content.
    int64_t applicationId = 0, objects = 0;
    if (!db.QueryInt("PRAGMA application_id", applicationId, error) ||
        !db.QueryInt("SELECT count(*) FROM sqlite_schema", objects, error)) {
        return false;
    }
    if (applicationId == 0 && objects == 0) return true;
    error = SqlError{SQLITE_ERROR, "another file took the save file's place"};
    return false;
}

// The journal is folded into the file after this many pages, and cut back to this size: a save
// is a few pages, so a journal left to grow to SQLite's 4 MB would take a small disk whole.
constexpr int kJournalPages = 64;
// 262144 bytes, which is exactly 64 pages of 4096 bytes, so both limits agree at that page size.
constexpr int kJournalBytes = 256 * 1024;

bool SwitchToWal(SqliteDb& db, SqlError& error) {
    Statement mode = db.Prepare("PRAGMA journal_mode=WAL", error);
    if (!mode) return false;
    if (sqlite3_step(mode.get()) != SQLITE_ROW) {
        error = db.LastError();
        return false;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    if (text && std::string(text) == "wal") {
        // WAL mode is stored in the file, but these three settings belong to the connection and
        // must be made at each opening. With NORMAL, a power cut may lose the latest commits but
        // does not corrupt the database.
        const std::string settings = "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=" +
                                     std::to_string(kJournalPages) +
                                     "; PRAGMA journal_size_limit=" + std::to_string(kJournalBytes);
        return db.Execute(settings.c_str(), error);
    }
    error = SqlError{SQLITE_READONLY, "the journal cannot be kept beside the file"};
    return false;
}

}  // namespace

// The writing connection with its statements. The other methods rely on Open having succeeded;
// OpenWriter throws away a Writer whose Open failed halfway.
struct SqliteStore::Writer {
    fs::path path;
    SqliteDb db;
    // Declared after db so that they are destroyed before it: a statement still alive would hold
    // the connection open.
    Statement begin, commit, rollback, upsert, remove, removeAll, selectAll, pageCount;
    int64_t pageSize = 4096;

    bool Open(const fs::path& savePath, Layout layout, SqlError& error) {
        path = savePath;
        // Only a new save may create the file. With Mark or Ready a file that has vanished is an
        // error, not a reason to start an empty one.
        const bool create = layout == Layout::Create;
        if (!db.Open(path, create ? SqliteDb::Mode::Create : SqliteDb::Mode::Write, error))
            return false;
        // SQLite can open a file without write rights as read-only and report success, so this is
        // asked separately.
        if (db.ReadOnly()) {
            error = SqlError{SQLITE_READONLY, "the file is read-only"};
            return false;
        }
        // Must come before the switch to WAL, which already writes to the file's header.
        if (create && !IsBlank(db, error)) return false;
        if (!SwitchToWal(db, error)) return false;
        // Must come before Prepare, because statements naming the store table do not compile until
        // it exists.
        if (layout != Layout::Ready && !LayOut(layout, error)) return false;
        if (!db.QueryInt("PRAGMA page_size", pageSize, error)) return false;
        // A frame does not wait for another program's lock: the commit is tried again later.
        sqlite3_busy_timeout(db.Handle(), 0);
        if (!Prepare(error)) return false;
        // A new save's table is in the file itself from the start, not only in the journal.
        if (layout == Layout::Create) KeepFileWhole();
        return true;
    }

    // Copies the journal into the file and empties it; false when the file could not take all
    // of it (a full disk), so nothing new lives only in the journal once this succeeds.
    bool FoldJournal(SqlError& error) {
        int logged = 0, copied = 0;
        const int rc = sqlite3_wal_checkpoint_v2(db.Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                 &logged, &copied);
        // A complete truncating checkpoint reports 0 frames left, and -1 means there is no WAL at
        // all; neither leaves anything in the journal.
        if (rc == SQLITE_OK && logged <= 0) return true;
        error = rc == SQLITE_OK ? SqlError{SQLITE_BUSY, "the journal is still being read"}
                                : db.LastError();
        return false;
    }

    // A save that grew past its file keeps its new pages in the file at once: a checkpoint on a
    // full disk then only overwrites pages, and always gives the journal's space back.
    void KeepFileWhole() {
        int64_t pages = 0;
        SqlError ignored;
        std::error_code ec;
        const auto bytes = fs::file_size(path, ec);
        if (ec || !QueryPageCount(pages, ignored)) return;
        // The page count includes pages still in the journal, the file size does not. With
        // 4096-byte pages, 12 pages need 49152 bytes; a file of 40960 bytes lacks two of them, so
        // the journal is folded in. A failure is ignored because the commit itself already stands.
        if (pages * pageSize > static_cast<int64_t>(bytes)) FoldJournal(ignored);
    }

    bool QueryPageCount(int64_t& pages, SqlError& error) {
        if (sqlite3_step(pageCount.get()) != SQLITE_ROW) {
            error = db.LastError();
            sqlite3_reset(pageCount.get());
            return false;
        }
        pages = sqlite3_column_int64(pageCount.get(), 0);
        // Without the reset the statement would keep its read snapshot open and hold up the
        // checkpoint that follows.
        sqlite3_reset(pageCount.get());
        return true;
    }

    bool Prepare(SqlError& error) {
        // IMMEDIATE takes the write lock at the start, so another writer's lock shows up at BEGIN
        // and not halfway through a batch.
        begin = db.Prepare("BEGIN IMMEDIATE", error);
        commit = db.Prepare("COMMIT", error);
        rollback = db.Prepare("ROLLBACK", error);
        upsert = db.Prepare(
            "INSERT INTO store(key, value) VALUES(?1, ?2) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            error);
        remove = db.Prepare("DELETE FROM store WHERE key = ?1", error);
        removeAll = db.Prepare("DELETE FROM store", error);
        selectAll = db.Prepare("SELECT key, value FROM store ORDER BY key", error);
        pageCount = db.Prepare("PRAGMA page_count", error);
        // A statement that failed to compile is null, so one test at the end covers them all.
        return begin && commit && rollback && upsert && remove && removeAll && selectAll &&
               pageCount;
    }

    // Writes the marks of the save file, and its table into a blank database, in one go.
    bool LayOut(Layout layout, SqlError& error) {
        const std::string marks =
            "PRAGMA application_id=" + std::to_string(sqlite::kApplicationId) +
            "; PRAGMA user_version=" + std::to_string(sqlite::kSchemaVersion) + ";";
        const std::string table =
            layout == Layout::Create ? std::string(sqlite::kStoreTableSql) + ";" : "";
        if (db.Execute(("BEGIN IMMEDIATE; " + table + marks + " COMMIT;").c_str(), error))
            return true;
        SqlError ignored;
        // Autocommit is off only while a transaction is open. After a failed BEGIN there is none,
        // and a ROLLBACK would be an error itself. The separate error object keeps the first cause
        // for the caller.
        if (!sqlite3_get_autocommit(db.Handle())) db.Execute("ROLLBACK", ignored);
        return false;
    }

    bool Apply(const StoreBatch& batch, SqlError& error) {
        if (!db.Run(begin.get(), error)) return false;
        // Clearing comes before the changes, so a batch that does both ends with just the keys it
        // sets.
        bool ok = !batch.deleteAll || db.Run(removeAll.get(), error);
        for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
            const std::string& key = it->first;
            const std::optional<StoreValue>& value = it->second;
            // A change without a value means the key is to be deleted.
            sqlite3_stmt* statement = value ? upsert.get() : remove.get();
            // SQLITE_STATIC makes SQLite use the batch's own memory without a copy. That holds
            // because the batch outlives the Run below, and each parameter is bound anew before
            // its statement runs again.
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            if (value) {
                // The C++ type decides the stored type, and Load goes by the stored type to get it
                // back. The value column laid out here declares no type, so SQLite converts
                // nothing: 3.0f returns as a float and not as the int 3.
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
            ok = db.Run(statement, error);
        }
        if (ok && db.Run(commit.get(), error)) {
            KeepFileWhole();
            return true;
        }
        SqlError ignored;
        // On some errors, such as a full disk, SQLite may already have rolled back by itself. A
        // COMMIT that failed on a lock leaves the transaction open, and it must be ended before
        // the next BEGIN.
        if (!sqlite3_get_autocommit(db.Handle())) db.Run(rollback.get(), ignored);
        // The journal keeps the space the failed batch took until it is checkpointed.
        sqlite3_wal_checkpoint_v2(db.Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                  nullptr);
        return false;
    }
};

SqliteStore::SqliteStore(fs::path path) : path_(std::move(path)) {}

// Defined here because the header only declares Writer and SqliteDb, and their unique_ptr members
// need the full types to destroy them.
SqliteStore::~SqliteStore() = default;

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& path) {
    std::error_code ec;
    // A path where nothing exists passes, since the file can be created; a folder or a device is
    // refused.
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
        Log::Error("Store: the save path " + path.string() + " is not a file; it is left as it is");
        return nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(path));
    // The result is not needed here: a locked file is remembered in waiting_, and TryLoadAgain
    // repeats the call.
    store->OpenFile();
    return store;
}

// True means that the file's case is settled, even when the answer is a refusal; false means it is
// locked and must be read again.
bool SqliteStore::OpenFile() {
    const std::string where = "Store: the save file " + path_.string();
    if (!HasContent(path_)) {
        layout_ = Layout::Create;
    } else {
        std::unique_ptr<SqliteDb> reader;
        // The first reading may wait for a lock. A repeated one, with waiting_ set, must not,
        // since the game is already running.
        const SaveFileCheck check = ReadAndCheck(path_, reader, !waiting_);
        using Kind = SaveFileCheck::Kind;
        switch (check.kind) {
            case Kind::Ours:
                // Kept so that Load can still read the save if the writer cannot be opened below.
                reader_ = std::move(reader);
                break;
            case Kind::Older:
                layout_ = Layout::Mark;
                reader_ = std::move(reader);
                break;
            case Kind::Blank:
                layout_ = Layout::Create;
                break;
            case Kind::Damaged:
            case Kind::Foreign: {
                // The connection is closed before the rename, so SQLite no longer works on the
                // journal files while they are moved.
                reader.reset();
                const bool damaged = check.kind == Kind::Damaged;
                const std::string what =
                    where + (damaged ? " is damaged (" : " is another program's database (") +
                    check.reason + ")";
                std::string error;
                const auto aside = MoveAside(path_, damaged ? "corrupt" : "foreign", error);
                if (!aside) {
                    Log::Error(what + " and cannot be moved aside (" + error +
                               "); it is left as it is and nothing is saved this run");
                    // Returning with refusal_ set skips OpenWriter, and Commit checks it before
                    // trying to open one, so the file that could not be moved stays unwritten.
                    refusal_ = StoreError{StoreError::Kind::Other, check.reason};
                    notice_ = "Your save is damaged: this game is not saved";
                    return true;
                }
                Log::Error(what + "; it was moved to " + aside->string() + ", unchanged," +
                           " and the game starts with an empty store");
                notice_ = damaged ? "Your save was damaged: a new game begins"
                                  : "The save was another program's: a new game begins";
                // The path is free after the move, so the writer below creates a new save there.
                layout_ = Layout::Create;
                break;
            }
            case Kind::Newer:
            case Kind::Unreadable: {
                const StoreError refused{SqlError{check.code, check.reason}.Kind(), check.reason};
                if (refused.kind == StoreError::Kind::Locked) {
                    // Logged on the first attempt alone; later attempts on the same lock would
                    // otherwise repeat the line.
                    if (!waiting_) {
                        Log::Warning(where + " is in use by another program (" + check.reason +
                                     "); it is read again once it is free, and nothing is "
                                     "written to it until then");
                    }
                    waiting_ = true;
                    return false;
                }
                const bool newer = check.kind == Kind::Newer;
                Log::Error(where + (newer ? " comes from a newer build (" : " cannot be read (") +
                           check.reason + "); it is left as it is, and nothing is saved this run");
                refusal_ = refused;
                notice_ = newer ? "Your save is from a newer version: not saved"
                                : "Your save can't be read: this game is not saved";
                return true;
            }
        }
    }
    StoreError error;
    // Unlike a refusal, this failure is not final: layout_ keeps what is still to be done, and
    // each Commit tries again.
    if (!OpenWriter(error)) {
        Log::Warning(where + " cannot be written now (" + error.text +
                     "); progress is kept in memory and saved once it can be");
    }
    return true;
}

std::optional<StoreValues> SqliteStore::TryLoadAgain() {
    // Empty both when nothing was being waited for and when the file is still locked. If the file
    // turns out to be refused, the caller gets an empty set of values instead, and the waiting
    // ends as well.
    if (!waiting_ || !OpenFile()) return std::nullopt;
    waiting_ = false;
    return Load();
}

void SqliteStore::StopWaiting() {
    if (!waiting_) return;
    waiting_ = false;
    // Turns the temporary lock into a refusal for the rest of the run. The save's contents were
    // not loaded, so writing later, even once the lock is gone, would mix this run's values into
    // them.
    refusal_ = StoreError{StoreError::Kind::Locked, "another program held the save at launch"};
}

bool SqliteStore::OpenWriter(StoreError& error) {
    // Comes first because SQLite opens the journal files itself while the writer is being set up.
    LetJournalFilesBeWritten(path_);
    // The writer stays local until it is completely open. On failure it is destroyed, and writer_
    // and layout_ remain as they were, so the next attempt starts from the same state.
    auto writer = std::make_unique<Writer>();
    if (SqlError sqlError; !writer->Open(path_, layout_, sqlError)) {
        error = ToStoreError(sqlError, path_);
        return false;
    }
    if (layout_ == Layout::Mark)
        Log::Info("Store: the save file " + path_.string() + " of an earlier build is now marked");
    layout_ = Layout::Ready;
    writer_ = std::move(writer);
    // The reader goes only once the writer can take over, so Load is not left without a connection
    // in between.
    reader_.reset();
    return true;
}

StoreValues SqliteStore::Load() {
    StoreValues values;
    SqlError error;
    // Owns the reader's statement for the whole function, since `select` is a bare pointer to it;
    // the writer's statement belongs to the writer.
    Statement readerSelect;
    sqlite3_stmt* select = nullptr;
    SqliteDb* db = nullptr;
    if (writer_) {
        db = &writer_->db;
        select = writer_->selectAll.get();
    } else if (reader_) {
        db = reader_.get();
        readerSelect = db->Prepare("SELECT key, value FROM store ORDER BY key", error);
        select = readerSelect.get();
    }
    // A refused or still locked file has neither connection and reads as an empty store.
    if (!select) return values;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // Built from the byte length, so a zero byte inside a key does not cut it short.
        std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 value = sqlite3_column_int64(select, 1);
                // SQLite integers have 64 bits. 2147483648 is one above the int32_t maximum, so
                // its key is left out instead of being narrowed to a wrong number. The `continue`
                // moves on to the next row.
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
                // Each float fits a double exactly, so a value written by Apply comes back
                // unchanged.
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
    // The rows read before the error are still returned.
    if (rc != SQLITE_DONE) {
        Log::Error("Store: reading the save file " + path_.string() +
                   " stopped early: " + db->LastError().text);
    }
    // The writer's statement lives on after this call; left unreset, it could keep a read snapshot
    // open and stop the journal from being emptied.
    sqlite3_reset(select);
    return values;
}

bool SqliteStore::Commit(const StoreBatch& batch, StoreError& error) {
    if (waiting_) {
        error = StoreError{StoreError::Kind::Locked, "the save is held by another program"};
        return false;
    }
    if (refusal_) {
        error = *refusal_;
        return false;
    }
    // A save that could not be written at launch gets a new attempt with each batch, so saving
    // starts as soon as the obstacle is gone.
    if (!writer_ && !OpenWriter(error)) return false;
    SqlError sqlError;
    if (writer_->Apply(batch, sqlError)) return true;
    error = ToStoreError(sqlError, path_);
    return false;
}

std::optional<fs::path> DefaultSavePath() {
    fs::path base;
    // An empty or relative XDG_DATA_HOME counts as unset, so the save's place does not depend on
    // the current folder.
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
    // An existing folder is no error, and a bare file name has no folder to create.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Error("Store: the folder of the save file " + path.string() + " cannot be created (" +
                   ec.message() + ")");
    }
    // A folder that could not be made does not lead to the memory backend by itself: Open still
    // returns a store, which keeps trying to write. It returns null only when something other than
    // a regular file is at the path.
    if (auto store = SqliteStore::Open(path)) return store;
    Log::Error("Store: nothing will be saved this run");
    return std::make_unique<MemoryStoreBackend>();
}

}  // namespace platform

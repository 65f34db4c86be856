// Any bytes as the save file at launch: opening never fails loudly; a file is moved aside only
// when SQLite itself finds it damaged or not this game's, and then with its bytes as they were;
// a file kept but not this game's is never written.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/backends/sqlite/SaveFileCheck.h"
#include "platform/backends/sqlite/SqliteStore.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;

namespace {

// Names the broken promise before stopping, so a found input says what it broke.
void Require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "fuzz_save_file: broken: %s\n", promise);
    std::abort();
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

int64_t Pragma(sqlite3* db, const char* sql, bool& ok) {
    sqlite3_stmt* statement = nullptr;
    int64_t value = -1;
    ok = ok && sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
         sqlite3_step(statement) == SQLITE_ROW;
    if (ok) value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

// Asked of SQLite directly, read-only: an intact database that is this game's save (marked and
// laid out), an earlier build's (our table alone, unmarked) or blank (unmarked, empty).
bool IntactSaveFile(const fs::path& path) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    const int64_t id = Pragma(db, "PRAGMA application_id", ok);
    const int64_t version = Pragma(db, "PRAGMA user_version", ok);
    const int64_t objects = Pragma(db, "SELECT count(*) FROM sqlite_schema", ok);
    const int64_t tables = Pragma(db,
                                  "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                                  "name = 'store' AND sql = 'CREATE TABLE store(key TEXT PRIMARY "
                                  "KEY NOT NULL, value) WITHOUT ROWID'",
                                  ok);
    const bool laidOut = objects == 1 && tables == 1;
    const bool ours = id == platform::sqlite::kApplicationId &&
                      version == platform::sqlite::kSchemaVersion && laidOut;
    const bool earlier = id == 0 && version == 0 && laidOut;
    const bool blank = id == 0 && objects == 0;
    ok = ok && (ours || earlier || blank);
    sqlite3_stmt* check = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
         sqlite3_step(check) == SQLITE_ROW &&
         std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    sqlite3_close(db);
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path folder =
        fs::temp_directory_path() / ("fs-fuzz-save-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path save = folder / "save.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(save, std::ios::binary) << bytes;
    const fs::path copy = folder / "copy.db";
    std::ofstream(copy, std::ios::binary) << bytes;
    const bool intact = size > 0 && IntactSaveFile(copy);

    {
        const auto openSave = [&save] { return platform::OpenSaveFile(save); };
        platform::Engine engine{platform::EngineSetup({.echoLog = false, .store = openSave})};
        platform::Store::SetInt("Gem1", 3);
        engine.HeadlessFrame();
        Require(platform::Store::GetInt("Gem1") == 3, "the store keeps a value set this frame");
    }

    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("save.db.", 0) != 0 || name.find("-wal") != std::string::npos ||
            name.find("-journal") != std::string::npos) {
            continue;
        }
        movedAside = true;
        Require(!intact, "an intact save is never moved aside");
        Require(Read(entry.path()) == bytes, "a file moved aside keeps its bytes");
    }
    // A file neither moved aside nor this game's is left exactly as it was.
    if (!movedAside && !intact && size > 0)
        Require(Read(save) == bytes, "a kept file that is not ours is left unchanged");
    fs::remove_all(folder);
    return 0;
}

#include "app/StartingStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/backends/sqlite/SqliteStore.h"

namespace app {

namespace fs = std::filesystem;

std::unique_ptr<platform::StoreBackend> MemoryStoreWith(const platform::StoreValues& values) {
    auto backend = std::make_unique<platform::MemoryStoreBackend>();
    platform::StoreBatch batch;
    for (const auto& [key, value] : values)
        batch.changes.emplace(key, value);
    platform::StoreError error;
    backend->Commit(batch, error);
    return backend;
}

namespace {

// The save and its journal copied into `folder`; the copy's path, or empty with `message` set.
std::optional<fs::path> CopySave(const fs::path& save, const fs::path& folder,
                                 std::string& message) {
    const fs::path copy = folder / "save.db";
    std::error_code ec;
    if (!fs::copy_file(save, copy, ec)) {
        message = save.string() + " cannot be read (" + ec.message() + ")";
        return std::nullopt;
    }
    // A game that stopped without closing the save leaves its last frames in the journal.
    const fs::path journal = save.string() + "-wal";
    if (fs::exists(journal, ec) && !fs::copy_file(journal, copy.string() + "-wal", ec)) {
        message = journal.string() + " cannot be read (" + ec.message() + ")";
        return std::nullopt;
    }
    return copy;
}

}  // namespace

std::optional<platform::StoreValues> ReadSaveUntouched(const fs::path& save, std::string& message) {
    message.clear();
    std::error_code ec;
    if (!fs::exists(save, ec)) return platform::StoreValues{};
    if (!fs::is_regular_file(save, ec)) {
        message = save.string() + " is not a file";
        return std::nullopt;
    }
    // A folder of its own that no other user can reach, gone once the copy is read.
    std::string folder = (fs::temp_directory_path(ec) / "forgeslice-save-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        message = "no folder can be made for a copy of " + save.string() + " (" +
                  std::strerror(errno) + ")";
        return std::nullopt;
    }
    std::optional<platform::StoreValues> values;
    if (const auto copy = CopySave(save, folder, message)) {
        if (auto store = platform::SqliteStore::Open(*copy)) {
            values = store->Load();
            message = store->OpeningNotice();
        } else {
            message = save.string() + " cannot be read";
        }
    }
    fs::remove_all(folder, ec);
    return values;
}

}  // namespace app

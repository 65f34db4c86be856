#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/StoreBackend.h"

namespace platform {

// The save database: one table of keys and typed values in an SQLite file (WAL journal).
// Every batch is one transaction, so the file always holds a whole frame's state.
class SqliteStore : public StoreBackend {
  public:
    // Opens the file (created when missing). A file that cannot be opened, is not a database or
    // fails its integrity check is renamed aside with a timestamp, one log line says where, and
    // an empty database takes its place. Empty when even that fails (logged).
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path);
    ~SqliteStore() override;

    StoreValues Load() override;
    bool Commit(const StoreBatch& batch, std::string& error) override;

    const std::filesystem::path& Path() const { return path_; }

  private:
    struct Connection;
    SqliteStore(std::filesystem::path path, std::unique_ptr<Connection> connection);

    std::filesystem::path path_;
    std::unique_ptr<Connection> connection_;
};

// $XDG_DATA_HOME/forgeslice/save.db, else ~/.local/share/forgeslice/save.db; empty when neither
// folder is known.
std::optional<std::filesystem::path> DefaultSavePath();

// The store backend for a save file: the SQLite file, or memory (logged) when it cannot be had.
std::unique_ptr<StoreBackend> OpenSaveFile(const std::filesystem::path& path);

}  // namespace platform

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/StoreBackend.h"

namespace platform {

namespace sqlite {
class SqliteDb;
}

// The save database: one table of keys and typed values in an SQLite file (WAL journal), marked
// as a save file in its header. Every batch is one transaction, so the file always holds a whole
// frame's state.
class SqliteStore : public StoreBackend {
  public:
    // Opens the file, created when missing. Only a damaged file or another program's database is
    // renamed aside (one log line says where, and the opening notice) and replaced by an empty
    // one. A file that cannot be written yet is read and written once it can; one that another
    // program holds is waited for (WaitingToRead); one that cannot be read for another reason,
    // or comes from a newer build, is left as it is and never written this run. Empty when the
    // path is no file.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path);
    ~SqliteStore() override;

    StoreValues Load() override;
    // A failed batch is rolled back and the journal checkpointed, so it gives back its space.
    bool Commit(const StoreBatch& batch, StoreError& error) override;
    bool WaitingToRead() const override { return waiting_; }
    std::optional<StoreValues> TryLoadAgain() override;
    std::string OpeningNotice() const override { return notice_; }
    void StopWaiting() override;

    const std::filesystem::path& Path() const { return path_; }

  private:
    struct Writer;
    // What the writer must do to the file before the first batch.
    enum class Layout { Ready, Mark, Create };

    explicit SqliteStore(std::filesystem::path path);
    // Reads what the file is and gets ready to write it; false while another program holds it.
    bool OpenFile();
    bool OpenWriter(StoreError& error);

    std::filesystem::path path_;
    Layout layout_ = Layout::Ready;
    std::unique_ptr<sqlite::SqliteDb> reader_;  // a save read but not writable yet
    std::unique_ptr<Writer> writer_;
    std::optional<StoreError> refusal_;  // the file is never written this run
    bool waiting_ = false;               // another program held the file when it was read
    std::string notice_;
};

// $XDG_DATA_HOME/forgeslice/save.db, else ~/.local/share/forgeslice/save.db; empty when neither
// folder is known.
std::optional<std::filesystem::path> DefaultSavePath();

// The store backend for a save file: the SQLite file, or memory (logged) when it cannot be had.
std::unique_ptr<StoreBackend> OpenSaveFile(const std::filesystem::path& path);

}  // namespace platform

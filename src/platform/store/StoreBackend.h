#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// A stored value: a 32-bit int, a 32-bit float or a text. A key holds one of them.
using StoreValue = std::variant<int32_t, float, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

// The writes collected since the last commit, applied in one transaction.
struct StoreBatch {
    bool deleteAll = false;  // applied before the changes
    std::map<std::string, std::optional<StoreValue>, std::less<>> changes;  // empty = delete

    bool Empty() const { return !deleteAll && changes.empty(); }
};

// Why a batch did not reach permanent storage.
struct StoreError {
    enum class Kind { DiskFull, ReadOnly, Locked, Other };
    Kind kind = Kind::Other;
    std::string text;  // the storage's own words
    std::string what;  // what refuses, for the player ("save folder"); the save file when empty
};

// Where the store's values live between launches.
class StoreBackend {
  public:
    virtual ~StoreBackend() = default;
    // Every value saved so far.
    virtual StoreValues Load() = 0;
    // Applies the whole batch or nothing; on failure fills `error` and returns false.
    virtual bool Commit(const StoreBatch& batch, StoreError& error) = 0;
    // True while the save exists but could not be read yet (another program holds it): Load
    // gave nothing, no batch is written, and TryLoadAgain is asked now and then.
    virtual bool WaitingToRead() const { return false; }
    // The save's values once it can be read at last; empty while it still cannot.
    virtual std::optional<StoreValues> TryLoadAgain() { return std::nullopt; }
    // What the player is told of the save as it was opened (a damaged one put aside); empty when
    // there is nothing to tell.
    virtual std::string OpeningNotice() const { return {}; }
    // Gives up waiting for the save: it is never written this run.
    virtual void StopWaiting() {}
};

// Keeps the values in memory only: tests, and runs that save nothing.
class MemoryStoreBackend : public StoreBackend {
  public:
    StoreValues Load() override { return values_; }
    bool Commit(const StoreBatch& batch, StoreError& error) override;

  private:
    StoreValues values_;
};

}  // namespace platform

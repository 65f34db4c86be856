#pragma once

#include <string>

#include "platform/store/StoreValue.h"

namespace platform {

// Where the store's values live between launches.
class StoreBackend {
  public:
    virtual ~StoreBackend() = default;
    // Everything saved, read once when the store opens.
    virtual StoreValues LoadAll() = 0;
    // Applies the changes all together or not at all; on failure fills `error` and returns false.
    virtual bool Commit(const StoreChanges& changes, std::string& error) = 0;
};

// Keeps the values in memory: tests, sim without a save file, and the default store.
class MemoryStoreBackend final : public StoreBackend {
  public:
    MemoryStoreBackend() = default;
    explicit MemoryStoreBackend(StoreValues initial) : values_(std::move(initial)) {}

    StoreValues LoadAll() override { return values_; }
    bool Commit(const StoreChanges& changes, std::string& error) override;

  private:
    StoreValues values_;
};

}  // namespace platform

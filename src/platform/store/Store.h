#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/store/StoreBackend.h"
#include "platform/store/StoreValue.h"

namespace platform {

// The saved key-value state, through the running engine's StoreModule. A key holds one type;
// a read of a missing key or of a key of another type yields the reader's default.
class Store {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits now (the end of every frame, a pause and quitting do it too).
    static void Save();
};

// Holds every value in memory and collects the writes of a frame; its end-of-frame step commits
// them to the backend in one go, so the backend always holds a whole frame's state. Reads see
// the pending writes. A commit that fails is logged and kept pending for the next one.
class StoreModule : public EngineModule {
  public:
    // An in-memory store when no backend is given.
    explicit StoreModule(std::unique_ptr<StoreBackend> backend = nullptr);
    ~StoreModule() override;

    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    void Set(std::string_view key, StoreValue value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Commits the pending writes; false when the backend refused them (they stay pending).
    bool Save();

    // Every key with its value, pending writes included, in key order.
    const StoreValues& Values() const { return values_; }
    bool HasPendingWrites() const { return !pending_.Empty(); }
    // Successful commits so far (a frame without writes commits nothing).
    int CommitCount() const { return commitCount_; }

    void OnEndOfFrame() override { Save(); }
    void OnApplicationPause(bool paused) override;
    void OnQuit() override { Save(); }

  private:
    std::unique_ptr<StoreBackend> backend_;
    StoreValues values_;
    StoreChanges pending_;
    int commitCount_ = 0;
    int failedCommits_ = 0;  // in a row; the first failure and the recovery are logged
};

}  // namespace platform

#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/store/StoreBackend.h"

namespace platform {

// The saved key-value store of the running engine. A read of a missing key, or of a key holding
// another type, yields the reader's default.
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
    static void Save();  // commit now (pause and quit do it too)
};

// Holds the values and collects a frame's writes; commits them in one batch at the end of the
// frame, and at once when the application is paused or quits. Reads see the pending writes.
// While the backend refuses batches, every write is kept in memory, a commit is tried again at
// most a second later, and each change of that state is logged once; the fault is over once
// saving has held for a minute, so a disk that refuses now and then is one fault, not many.
// A save another program holds at launch is read again once a second for half a minute while
// the game plays on fresh; once read, the fresh game's writes are dropped and the active scene
// is built again on the save.
class StoreModule : public EngineModule {
  public:
    static StoreModule& Get();

    StoreModule();  // in memory
    explicit StoreModule(std::unique_ptr<StoreBackend> backend);
    ~StoreModule() override;

    int GetInt(std::string_view key, int defaultValue) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the pending writes; true when nothing is left pending.
    bool Commit();
    bool HasPendingWrites() const { return !pending_.Empty(); }
    // Every value, pending writes included, in key order.
    const StoreValues& Values() const { return values_; }
    // Why progress cannot be saved now, for the player ("disk full"); empty while it can.
    std::string_view SavingProblem() const;
    // The save could not be read at launch: while `WaitingForSave`, it is read again now and
    // then; once `SaveUnreadable` alone, the game goes on without it and is never saved.
    bool WaitingForSave() const { return waitingUntil_ > 0.0; }
    bool SaveUnreadable() const { return saveUnread_; }
    // What the player is told of the save as it was opened; empty when nothing.
    std::string OpeningNotice() const { return backend_->OpeningNotice(); }

    void OnEndOfFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnQuit() override;

  private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Write(std::string_view key, StoreValue value);
    void ReadSaveAgain(double now);

    std::unique_ptr<StoreBackend> backend_;
    StoreValues values_;
    StoreBatch pending_;
    // Entries of committed batches, reused by later writes so a saving frame allocates nothing.
    std::vector<decltype(StoreBatch::changes)::node_type> spareChanges_;
    std::optional<StoreError> fault_;  // why commits failed, until saving has held a while
    std::string problem_;              // what SavingProblem says of it
    bool failing_ = false;             // the last commit failed
    double retryAt_ = 0.0;             // real clock of the next try while it fails
    std::optional<double> heldSince_;  // real clock of the first commit that held after a fault
    bool saveUnread_ = false;          // the save was held by another program at launch
    double waitingUntil_ = 0.0;        // real clock until which it is read again
    double readAgainAt_ = 0.0;
    // Keys already reported for holding another type than they were read as.
    mutable std::set<std::string, std::less<>> mistypedKeys_;
};

}  // namespace platform

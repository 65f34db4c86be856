/*
 * Keeps the game's saved values in memory and writes changes to a backend in batches. Reads are
 * answered from values_; a write or delete updates values_ and also records the key in pending_,
 * which Commit hands to the backend and empties only on success. Commits happen at the end of a
 * frame, on pause, on quit, on destruction and when the game calls Save. A save that could not be
 * read at launch is tried again from OnEndOfFrame until a deadline.
 */
#include "platform/store/Store.h"

#include <cmath>
#include <type_traits>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

// A refused commit is tried again this long after, so a full disk is not hammered every frame.
constexpr double kRetrySeconds = 1.0;
// A fault is over once commits have held this long: a nearly full disk refuses now and then.
constexpr double kHeldSeconds = 60.0;
// A save another program holds at launch is read again for this long, once a second.
constexpr double kWaitForSaveSeconds = 30.0;

// Every type but int32_t and float is called a text, so a new alternative in StoreValue needs its
// own line here.
template <class T>
const char* StoredTypeName() {
    if constexpr (std::is_same_v<T, int32_t>) return "an int";
    if constexpr (std::is_same_v<T, float>) return "a float";
    return "a text";
}

const char* StoredTypeName(const StoreValue& value) {
    return std::visit([](const auto& v) { return StoredTypeName<std::decay_t<decltype(v)>>(); },
                      value);
}

// The wording also decides whether a fault is new: Commit compares these strings, so two errors
// that differ only in their text field count as the same problem.
std::string Problem(const StoreError& error) {
    const std::string what = error.what.empty() ? "save file" : error.what;
    switch (error.kind) {
        case StoreError::Kind::DiskFull:
            return "disk full";
        case StoreError::Kind::ReadOnly:
            return what + " is read-only";
        case StoreError::Kind::Locked:
            return what + " is in use";
        case StoreError::Kind::Other:
            break;
    }
    return what + " unusable";
}

}  // namespace

StoreModule& StoreModule::Get() {
    return Engine::Current().Module<StoreModule>();
}

int Store::GetInt(std::string_view key, int defaultValue) {
    return StoreModule::Get().GetInt(key, defaultValue);
}
void Store::SetInt(std::string_view key, int value) {
    StoreModule::Get().SetInt(key, value);
}
float Store::GetFloat(std::string_view key, float defaultValue) {
    return StoreModule::Get().GetFloat(key, defaultValue);
}
void Store::SetFloat(std::string_view key, float value) {
    StoreModule::Get().SetFloat(key, value);
}
std::string Store::GetString(std::string_view key, std::string_view defaultValue) {
    return StoreModule::Get().GetString(key, defaultValue);
}
void Store::SetString(std::string_view key, std::string_view value) {
    StoreModule::Get().SetString(key, value);
}
bool Store::HasKey(std::string_view key) {
    return StoreModule::Get().HasKey(key);
}
void Store::DeleteKey(std::string_view key) {
    StoreModule::Get().DeleteKey(key);
}
void Store::DeleteAll() {
    StoreModule::Get().DeleteAll();
}
void Store::Save() {
    StoreModule::Get().Commit();
}

StoreModule::StoreModule() : StoreModule(std::make_unique<MemoryStoreBackend>()) {}

// Members are initialised in the order of their declaration, so backend_ has to be declared before
// values_, which is loaded through it.
StoreModule::StoreModule(std::unique_ptr<StoreBackend> backend)
    : backend_(std::move(backend)), values_(backend_->Load()) {
    saveUnread_ = backend_->WaitingToRead();
    // A point on the clock that OnEndOfFrame reads, not a duration.
    if (saveUnread_) waitingUntil_ = kWaitForSaveSeconds;
}

StoreModule::~StoreModule() {
    Commit();
}

// Null for a missing key and for a value of another type: nothing is converted, so an int 3 read
// as a float gives the default. The pointer leads into values_ and must not outlive a change to
// that key.
template <class T>
const T* StoreModule::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (const T* value = std::get_if<T>(&it->second)) return value;
    // The insertion succeeds only the first time, so a key read every frame warns once.
    if (mistypedKeys_.insert(it->first).second) {
        Log::Warning("Store: \"" + it->first + "\" holds " + StoredTypeName(it->second) +
                     " but is read as " + StoredTypeName<T>() + "; it reads as the default");
    }
    return nullptr;
}

int StoreModule::GetInt(std::string_view key, int defaultValue) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}
float StoreModule::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}
std::string StoreModule::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}
bool StoreModule::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void StoreModule::SetInt(std::string_view key, int value) {
    Write(key, static_cast<int32_t>(value));
}
void StoreModule::SetFloat(std::string_view key, float value) {
    // A save file cannot hold these faithfully, and no reader expects them.
    if (!std::isfinite(value)) {
        Log::Error("Store: SetFloat(\"" + std::string(key) +
                   "\") was given a value that is not a finite number; the key keeps its value");
        return;
    }
    Write(key, value);
}
void StoreModule::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

// A key has at most one pending change: setting it to 5, 6 and 7 between two commits sends only
// the 7. An equal value is recorded as well.
void StoreModule::Write(std::string_view key, StoreValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), value).first;
    } else {
        it->second = value;
    }
    auto pending = pending_.changes.find(key);
    if (pending != pending_.changes.end()) {
        pending->second = std::move(value);
    } else if (spareChanges_.empty()) {
        pending_.changes.emplace(it->first, std::move(value));
    } else {
        // Reuses a map node that Commit set aside, which saves allocating one. Its key may be
        // changed only while the node is outside a map.
        auto change = std::move(spareChanges_.back());
        spareChanges_.pop_back();
        change.key() = it->first;
        change.mapped() = std::move(value);
        pending_.changes.insert(std::move(change));
    }
}

void StoreModule::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    auto pending = pending_.changes.find(key);
    if (pending == pending_.changes.end()) {
        // An empty optional stands for a deletion. Merely dropping the pending change would leave
        // the old value in the save, to return at the next load.
        pending_.changes.emplace(it->first, std::nullopt);
    } else {
        pending->second.reset();
    }
    values_.erase(it);
}

void StoreModule::DeleteAll() {
    values_.clear();
    // Earlier changes no longer matter, but later ones join the same batch: set A, DeleteAll, set
    // B leaves the flag and B. A backend therefore has to delete before it applies the changes.
    pending_.changes.clear();
    pending_.deleteAll = true;
}

bool StoreModule::Commit() {
    if (pending_.Empty()) return true;
    StoreError error;
    if (!backend_->Commit(pending_, error)) {
        // Retries that meet the same problem stay silent; only a new one is logged.
        if (!fault_ || Problem(*fault_) != Problem(error)) {
            problem_ = Problem(error);
            Log::Warning("Store: progress can't be saved: " + problem_ + " (" + error.text +
                         "); it is kept in memory and written once the save file takes it");
        }
        fault_ = std::move(error);
        failing_ = true;
        // One refusal starts the count of good seconds over.
        heldSince_.reset();
        return false;
    }
    // Only the pacing of retries ends here. fault_ stays, so SavingProblem goes on reporting until
    // OnEndOfFrame has seen commits hold long enough.
    failing_ = false;
    while (!pending_.changes.empty())
        spareChanges_.push_back(pending_.changes.extract(pending_.changes.begin()));
    pending_.deleteAll = false;
    return true;
}

// The view points into problem_, which a later Commit may rewrite, so it should not be kept.
std::string_view StoreModule::SavingProblem() const {
    return fault_ ? std::string_view(problem_) : std::string_view();
}

void StoreModule::OnEndOfFrame() {
    const double now = Time::RealClock();
    if (WaitingForSave() && now >= readAgainAt_) ReadSaveAgain(now);
    // After a refusal at 10.0 s the next try here comes at 11.0 s. Save, pause and quit do not
    // wait for this.
    if (failing_ && now < retryAt_) return;
    if (!Commit()) {
        retryAt_ = now + kRetrySeconds;
        return;
    }
    if (!fault_) return;
    // With the first good commit at 11.0 s the fault is cleared at 71.0 s, unless a refusal comes
    // between. A frame with nothing to write counts as good.
    if (!heldSince_) heldSince_ = now;
    if (now - *heldSince_ < kHeldSeconds) return;
    Log::Info("Store: progress is saved again");
    fault_.reset();
    heldSince_.reset();
}

void StoreModule::ReadSaveAgain(double now) {
    readAgainAt_ = now + kRetrySeconds;
    if (auto saved = backend_->TryLoadAgain()) {
        waitingUntil_ = 0.0;
        saveUnread_ = false;
        // What was played meanwhile is given up: the pending changes go too, or the next commit
        // would lay them over the save just read.
        values_ = std::move(*saved);
        pending_.changes.clear();
        pending_.deleteAll = false;
        fault_.reset();
        failing_ = false;
        Log::Info("Store: the save could be read at last; the game goes on from it");
        Engine& engine = Engine::Current();
        const int scene = engine.ActiveScene().BuildIndex();
        // Loading the scene again lets its objects start from the values just read instead of the
        // earlier defaults.
        if (engine.IsSceneRegistered(scene)) engine.RequestSceneLoad(scene);
        return;
    }
    if (now < waitingUntil_) return;
    // The deadline has passed. saveUnread_ stays set, unlike after a successful read.
    waitingUntil_ = 0.0;
    backend_->StopWaiting();
    Log::Warning(
        "Store: the save is still held by another program; this game goes on without it "
        "and is not saved");
}

void StoreModule::OnApplicationPause(bool paused) {
    // A paused application may be ended by the system without OnQuit, so this can be the last
    // chance to write.
    if (paused) Commit();
}

void StoreModule::OnQuit() {
    if (Commit()) return;
    // fault_ is set here, because Commit stores it whenever it returns false.
    Log::Warning("Store: the game quits with progress that could not be saved (" + fault_->text +
                 ")");
}

}  // namespace platform

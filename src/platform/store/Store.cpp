#include "platform/store/Store.h"

#include "platform/core/Log.h"

namespace platform {

namespace {

StoreModule& Module() {
    return Engine::Current().EnsureModule<StoreModule>();
}

template <class T>
const T* Find(const StoreValues& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

int Store::GetInt(std::string_view key, int defaultValue) {
    return Module().GetInt(key, defaultValue);
}
void Store::SetInt(std::string_view key, int value) {
    Module().Set(key, int32_t{value});
}
float Store::GetFloat(std::string_view key, float defaultValue) {
    return Module().GetFloat(key, defaultValue);
}
void Store::SetFloat(std::string_view key, float value) {
    Module().Set(key, value);
}
std::string Store::GetString(std::string_view key, std::string_view defaultValue) {
    return Module().GetString(key, defaultValue);
}
void Store::SetString(std::string_view key, std::string_view value) {
    Module().Set(key, std::string(value));
}
bool Store::HasKey(std::string_view key) {
    return Module().HasKey(key);
}
void Store::DeleteKey(std::string_view key) {
    Module().DeleteKey(key);
}
void Store::DeleteAll() {
    Module().DeleteAll();
}
void Store::Save() {
    Module().Save();
}

StoreModule::StoreModule(std::unique_ptr<StoreBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<MemoryStoreBackend>()),
      values_(backend_->LoadAll()) {}

StoreModule::~StoreModule() {
    // A clean shutdown keeps writes made after the last frame.
    Save();
}

int StoreModule::GetInt(std::string_view key, int defaultValue) const {
    const int32_t* v = Find<int32_t>(values_, key);
    return v ? *v : defaultValue;
}

float StoreModule::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(values_, key);
    return v ? *v : defaultValue;
}

std::string StoreModule::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(values_, key);
    return v ? *v : std::string(defaultValue);
}

void StoreModule::Set(std::string_view key, StoreValue value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.writes.insert_or_assign(std::string(key), std::move(value));
}

void StoreModule::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.writes.insert_or_assign(std::string(key), std::nullopt);
}

void StoreModule::DeleteAll() {
    values_.clear();
    pending_.writes.clear();
    pending_.deleteAll = true;
}

bool StoreModule::Save() {
    if (pending_.Empty()) return true;
    std::string error;
    if (!backend_->Commit(pending_, error)) {
        if (failedCommits_++ == 0) {
            Log::Error("Store: could not save (" + error +
                       "); the changes are kept and saving is retried every frame");
        }
        return false;
    }
    if (failedCommits_ > 0) {
        Log::Info("Store: saved again after " + std::to_string(failedCommits_) +
                  " failed attempts");
        failedCommits_ = 0;
    }
    pending_ = StoreChanges{};
    ++commitCount_;
    return true;
}

void StoreModule::OnApplicationPause(bool paused) {
    if (paused) Save();
}

}  // namespace platform

#include "platform/store/Store.h"

#include <cmath>

#include "platform/core/Log.h"

namespace platform {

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

StoreModule::StoreModule(std::unique_ptr<StoreBackend> backend)
    : backend_(std::move(backend)), values_(backend_->Load()) {}

StoreModule::~StoreModule() {
    Commit();
}

template <class T>
T StoreModule::Read(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

int StoreModule::GetInt(std::string_view key, int defaultValue) const {
    return Read<int32_t>(key, defaultValue);
}
float StoreModule::GetFloat(std::string_view key, float defaultValue) const {
    return Read<float>(key, defaultValue);
}
std::string StoreModule::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    return std::string(defaultValue);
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
        pending_.changes.emplace(it->first, std::nullopt);
    } else {
        pending->second.reset();
    }
    values_.erase(it);
}

void StoreModule::DeleteAll() {
    values_.clear();
    pending_.changes.clear();
    pending_.deleteAll = true;
}

bool StoreModule::Commit() {
    if (pending_.Empty()) return true;
    std::string error;
    if (!backend_->Commit(pending_, error)) {
        if (!failing_) {
            Log::Error("Store: the saved state could not be written (" + error +
                       "); the changes are kept and written again at the next commit");
        }
        failing_ = true;
        return false;
    }
    if (failing_) Log::Info("Store: the saved state is written again");
    failing_ = false;
    while (!pending_.changes.empty())
        spareChanges_.push_back(pending_.changes.extract(pending_.changes.begin()));
    pending_.deleteAll = false;
    return true;
}

void StoreModule::OnApplicationPause(bool paused) {
    if (paused) Commit();
}

}  // namespace platform

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "helpers/JsonRecord.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"

namespace Wexa::Helpers {

// A list saved to the key-value store as the compact JSON text {"list":[...]} under a caller's
// key. The inner list is shared, not copied, with whoever takes it through the conversion;
// Load replaces it with a new one. Element types: see JsonRecord.h.
template <class T>
class SerializedList {
  public:
    std::shared_ptr<std::vector<T>> list;

    SerializedList() : list(std::make_shared<std::vector<T>>()) {}
    // Refers to the given list.
    explicit SerializedList(std::shared_ptr<std::vector<T>> existing)
        : list(existing ? std::move(existing) : std::make_shared<std::vector<T>>()) {}

    int Count() const { return static_cast<int>(list->size()); }
    void Add(T element) { list->push_back(std::move(element)); }
    // An index outside 0 … Count − 1 fails as the list itself does (std::out_of_range).
    T& operator[](int index) { return list->at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return list->at(static_cast<std::size_t>(index)); }

    operator std::shared_ptr<std::vector<T>>() const { return list; }

    void Save(std::string_view keyword) const { platform::Store::SetString(keyword, ToJson()); }
    // A missing key gives an empty list; a text that is not a saved list gives an empty list and
    // one log line naming the key, and stays stored until the next save.
    void Load(std::string_view keyword);
    static void SaveStatic(const SerializedList& container, std::string_view keyword) {
        container.Save(keyword);
    }
    static void LoadStatic(SerializedList& container, std::string_view keyword) {
        container = SerializedList();
        container.Load(keyword);
    }

    std::string ToJson() const;
    // None when the text is not a saved list of T.
    static std::optional<SerializedList> FromJson(std::string_view text);
};

template <class T>
void SerializedList<T>::Load(std::string_view keyword) {
    if (!platform::Store::HasKey(keyword)) {
        list = std::make_shared<std::vector<T>>();
        return;
    }
    // A key of another type is reported by the store and loads as an empty list.
    if (auto parsed = FromJson(platform::Store::GetString(keyword, R"({"list":[]})"))) {
        list = std::move(parsed->list);
        return;
    }
    platform::Log::Warning("SerializedList: the text under \"" + std::string(keyword) +
                           "\" is not a saved list; loading an empty one");
    list = std::make_shared<std::vector<T>>();
}

template <class T>
std::string SerializedList<T>::ToJson() const {
    Json elements = Json::array();
    for (const T& element : *list) {
        Json value;
        WriteJsonValue(value, element);
        elements.push_back(std::move(value));
    }
    Json record = Json::object();
    record["list"] = std::move(elements);
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
std::optional<SerializedList<T>> SerializedList<T>::FromJson(std::string_view text) {
    const Json record = Json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return std::nullopt;
    const auto elements = record.find("list");
    if (elements == record.end() || !elements->is_array()) return std::nullopt;
    SerializedList parsed;
    parsed.list->reserve(elements->size());
    for (const Json& value : *elements) {
        T element{};
        if (!ReadJsonValue(value, element)) return std::nullopt;
        parsed.list->push_back(std::move(element));
    }
    return parsed;
}

}  // namespace Wexa::Helpers

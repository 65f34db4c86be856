#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// One saved value: a 32-bit int, a 32-bit float or a text. A key holds exactly one of them.
using StoreValue = std::variant<int32_t, float, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

// The writes of one commit: an optional wipe first, then each key set (or deleted when empty).
struct StoreChanges {
    bool deleteAll = false;
    std::map<std::string, std::optional<StoreValue>, std::less<>> writes;

    bool Empty() const { return !deleteAll && writes.empty(); }
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/Json.h"

namespace Wexa::Helpers {

using Json = platform::Json;

// Element conversions of the saved containers. Numbers, booleans and texts convert directly;
// a record type declares its members, in saved order, with WEXA_HELPERS_RECORD.
// Reading checks kinds and ranges and reports failure instead of throwing or truncating.

template <class T>
void WriteJsonValue(Json& json, const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
        json = value;
    else
        WriteRecord(json, value);
}

template <class T>
bool ReadJsonValue(const Json& json, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            const auto value = json.get<uint64_t>();
            if (value > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(value);
            return true;
        }
        if (json.is_number_integer()) {
            const auto value = json.get<int64_t>();
            if (std::cmp_less(value, std::numeric_limits<T>::min()) ||
                std::cmp_greater(value, std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(value);
            return true;
        }
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return false;
        const double value = json.get<double>();
        if (!(value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        out = json.get<std::string>();
        return true;
    } else {
        return ReadRecord(json, out);
    }
}

template <class T>
bool ReadJsonMember(const Json& json, const char* name, T& out) {
    const auto it = json.find(name);
    return it != json.end() && ReadJsonValue(*it, out);
}

}  // namespace Wexa::Helpers

#define WEXA_HELPERS_WRITE_MEMBER(member) \
    ::Wexa::Helpers::WriteJsonValue(wexaJson[#member], wexaRecord.member);
#define WEXA_HELPERS_READ_MEMBER(member) \
    &&::Wexa::Helpers::ReadJsonMember(wexaJson, #member, wexaRecord.member)

// Declares, at namespace scope beside Type, the saved form of a record: an object with the
// given members in this order, e.g. WEXA_HELPERS_RECORD(SaveUnit, id, count, level).
#define WEXA_HELPERS_RECORD(Type, ...)                                                        \
    inline void WriteRecord(::Wexa::Helpers::Json& wexaJson, const Type& wexaRecord) {        \
        wexaJson = ::Wexa::Helpers::Json::object();                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WEXA_HELPERS_WRITE_MEMBER, __VA_ARGS__))     \
    }                                                                                         \
    inline bool ReadRecord(const ::Wexa::Helpers::Json& wexaJson, Type& wexaRecord) {         \
        return wexaJson.is_object()                                                           \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WEXA_HELPERS_READ_MEMBER, __VA_ARGS__)); \
    }

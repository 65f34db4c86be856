/*
 * Converts between stat types and their saved names through one table.
 */
#include "stats/StatTypes.h"

#include <array>

namespace Wexa::Stats {

namespace {
// The order must match the enumerators' numbers, because both lookups use the position as the
// type.
constexpr std::array<std::string_view, 3> kNames{"Attack", "Defence", "Income"};
}

std::string_view StatTypeName(StatTypes type) {
    return kNames[static_cast<std::size_t>(type)];
}

std::optional<StatTypes> StatTypeOf(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<StatTypes>(i);
    }
    return std::nullopt;
}

}  // namespace Wexa::Stats

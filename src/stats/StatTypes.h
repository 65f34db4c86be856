#pragma once

#include <optional>
#include <string_view>

namespace Wexa::Stats {

// The upgradable stats; the enumerator's name is the stat's name in the saved state.
enum class StatTypes { Attack = 0, Defence = 1, Income = 2 };

// "Attack", "Defence", "Income".
std::string_view StatTypeName(StatTypes type);
// The stat of that name; none for any other text.
std::optional<StatTypes> StatTypeOf(std::string_view name);

}  // namespace Wexa::Stats

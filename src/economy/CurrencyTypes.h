#pragma once

#include <string_view>

// The game's currencies.
enum class CurrencyTypes { Coins = 0, Gem = 1, Diamond = 2, Cubes = 3 };

// The enumerator's name as written ("Coins"), used in saved keys.
std::string_view CurrencyTypeName(CurrencyTypes type);

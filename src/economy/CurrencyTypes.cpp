/*
 * Maps currencies to the texts their save keys are built from; changing one would leave balances
 * saved under the old key unread.
 */
#include "economy/CurrencyTypes.h"

std::string_view CurrencyTypeName(CurrencyTypes type) {
    switch (type) {
        case CurrencyTypes::Coins:
            return "Coins";
        case CurrencyTypes::Gem:
            return "Gem";
        case CurrencyTypes::Diamond:
            return "Diamond";
        case CurrencyTypes::Cubes:
            return "Cubes";
    }
    // Reached only by a value outside the enumerators.
    return "Coins";
}

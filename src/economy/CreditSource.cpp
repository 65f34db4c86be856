/*
 * Turns a credit source into a fixed lowercase word; the views point to string literals and never
 * expire.
 */
#include "economy/CreditSource.h"

std::string_view CreditSourceName(CreditSource source) {
    switch (source) {
        case CreditSource::Enemy:
            return "enemy";
        case CreditSource::FinishBlock:
            return "block";
        case CreditSource::Prize:
            return "prize";
        case CreditSource::Ore:
            return "ore";
        case CreditSource::Pack:
            return "pack";
        case CreditSource::Stat:
            return "stat";
        case CreditSource::Other:
            break;
    }
    // Also covers values outside the enumerators.
    return "other";
}

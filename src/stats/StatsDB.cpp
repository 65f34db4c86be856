/*
 * Looks a stat up by scanning the list in order, giving null when no record matches.
 */
#include "stats/StatsDB.h"

namespace Wexa::Stats {

std::shared_ptr<Stat> StatsDB::GetStat(StatTypes statType) const {
    for (const std::shared_ptr<Stat>& stat : stats) {
        if (stat->StatType() == statType) return stat;
    }
    return nullptr;
}

}  // namespace Wexa::Stats

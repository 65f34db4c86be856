#pragma once

#include <memory>
#include <vector>

#include "stats/Stat.h"

namespace Wexa::Stats {

// The stats of the game, one per type. The handler's units and the rows share these records, so
// an upgrade through a unit is what gameplay reads.
class StatsDB {
  public:
    std::vector<std::shared_ptr<Stat>> stats;

    // The first stat of that type, or none.
    std::shared_ptr<Stat> GetStat(StatTypes statType) const;
};

}  // namespace Wexa::Stats

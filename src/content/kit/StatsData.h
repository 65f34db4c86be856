#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "stats/StatsDB.h"

namespace content {

// The stats database read from a data table: one stat of each type, with its picture. A bad
// table gives no database and the error "FILE: FIELD: what is wrong".
struct StatsData {
    std::shared_ptr<Wexa::Stats::StatsDB> db;
    std::string error;
};

// The shipped table "stats.json".
StatsData LoadStatsDB();
// The table `text`, named `file` in errors.
StatsData ParseStatsDB(std::string_view file, std::string_view text);

}  // namespace content

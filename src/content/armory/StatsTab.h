#pragma once

#include <memory>
#include <string>

#include "content/armory/Armory.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"
#include "stats/StatUI.h"
#include "stats/StatsDB.h"

namespace content {

// A stat row of 1000 × 300 canvas units at `position` under parent: picture, name, description,
// level, the value before and after the next upgrade, and a hold-to-buy button named
// `buttonName` that shows the price in diamonds.
Wexa::Stats::StatUI* BuildStatRow(platform::SceneObject* parent, const std::string& rowName,
                                  const std::string& buttonName, platform::Vector2 position);

// The stats tab under parent (1000 × 1500 canvas units × scale, centred): the stats handler with
// the rows StatRowAttack, StatRowDefence and StatRowIncome over the stats table, paid in
// diamonds, each with its "?" for the armory's info panel. A bad table is shown on the tab
// instead of the rows.
platform::RectTransform* BuildStatsTab(platform::SceneObject* parent, float scale);

// The armory's stats page: the stats tab, the diamond counter the rows are paid from and
// ArenaButton to the arena.
void BuildStatsPage(const Armory& armory, platform::SceneObject* page);

}  // namespace content

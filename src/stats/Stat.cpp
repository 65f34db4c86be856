/*
 * Keeps a stat's level, its value and its saved record in step. GetEffect returns the stored
 * effectMagnitude, so whatever changes the level must compute it again, as Upgrade and Load do.
 * Load comes before the first Upgrade, which would otherwise save a level counted from 0.
 */
#include "stats/Stat.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "economy/SaveLoadManager.h"
#include "economy/SavedRange.h"
#include "platform/core/Log.h"

namespace Wexa::Stats {

Stat::Stat(std::string name, std::string description, platform::SpritePtr icon, int maxLevel,
           float baseValue, float ceilValue, StatTypes statType)
    : statType(statType),
      baseValue(baseValue),
      ceilValue(ceilValue),
      maxLevel(maxLevel),
      name(std::move(name)),
      description(std::move(description)),
      icon(std::move(icon)) {
    effectMagnitude = ValueAt(0);
}

// From 1 to 3 over 10 levels, level 5 gives 2 and level 12 is held at 3. maxLevel is the divisor
// and must be above 0.
float Stat::ValueAt(int L) const {
    const float t = std::clamp(static_cast<float>(L) / static_cast<float>(maxLevel), 0.0f, 1.0f);
    return baseValue + (ceilValue - baseValue) * t;
}

void Stat::GetEffectValues(float& from, float& to) const {
    from = ValueAt(level);
    // At maxLevel and beyond, both values are ceilValue.
    to = ValueAt(level + 1);
}

void Stat::Upgrade() {
    level += 1;
    effectMagnitude = ValueAt(level);
    Save();
}

void Stat::Save() {
    SaveLoadManager::SetStat(StatTypeName(statType), level);
}

void Stat::Load() {
    // No purchase lowers a level, and none comes near the bound (where a level up would
    // overflow): anything outside is a damaged save.
    level = InSavedRange("Stat_" + std::string(StatTypeName(statType)),
                         SaveLoadManager::GetStat(StatTypeName(statType)), 0, kMostLevels);
    effectMagnitude = ValueAt(level);
}

}  // namespace Wexa::Stats

/*
 * Computes a stat's value from its level and keeps the level in the saved state. Upgrade and Load
 * both recompute effectMagnitude after changing the level, since GetEffect returns that stored
 * value without calculating it.
 */
#include "stats/Stat.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "economy/SaveLoadManager.h"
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

float Stat::ValueAt(int L) const {
    // Divided as floats, so maxLevel must be above 0. With base 1, ceiling 3 and maxLevel 10,
    // level 5 gives t = 0.5 and the value 2; level 12 is clamped to t = 1 and gives 3.
    const float t = std::clamp(static_cast<float>(L) / static_cast<float>(maxLevel), 0.0f, 1.0f);
    return baseValue + (ceilValue - baseValue) * t;
}

void Stat::GetEffectValues(float& from, float& to) const {
    from = ValueAt(level);
    // From maxLevel on, both values equal ceilValue.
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
    level = SaveLoadManager::GetStat(StatTypeName(statType));
    // No purchase lowers a level: a negative one is a damaged save, read as none bought.
    if (level < 0) {
        platform::Log::Warning("Stat " + std::string(StatTypeName(statType)) + ": saved level " +
                               std::to_string(level) + " is below 0, read as 0");
        level = 0;
    }
    effectMagnitude = ValueAt(level);
}

}  // namespace Wexa::Stats

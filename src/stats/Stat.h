#pragma once

#include <string>

#include "platform/ui/Sprite.h"
#include "stats/StatTypes.h"

namespace Wexa::Stats {

// One upgradable stat: its value runs in equal steps from baseValue at level 0 to ceilValue at
// maxLevel and stays there; the level is saved under the stat's name.
class Stat {
  public:
    // More levels than any player buys: a saved level is held below it.
    static constexpr int kMostLevels = 1000000;

    StatTypes statType = StatTypes::Attack;
    float baseValue = 0.0f;
    float ceilValue = 0.0f;
    float effectMagnitude = 0.0f;  // run time: the value at `level`
    int level = 0;                 // run time: loaded from the saved state
    int maxLevel = 1;
    std::string name;
    std::string description;
    platform::SpritePtr icon;

    Stat() = default;
    Stat(std::string name, std::string description, platform::SpritePtr icon, int maxLevel,
         float baseValue, float ceilValue, StatTypes statType);

    StatTypes StatType() const { return statType; }
    int MaxLevel() const { return maxLevel; }
    int Level() const { return level; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    const platform::SpritePtr& Icon() const { return icon; }
    int ID() const { return id_; }

    void Assign(int id) { id_ = id; }
    void Init() { Load(); }
    float GetEffect() const { return effectMagnitude; }
    void GetEffectValues(float& from, float& to) const;
    // One level more (no upper bound), saved at once.
    void Upgrade();
    // The value at level L: baseValue + (ceilValue − baseValue) × clamp01(L / maxLevel).
    float ValueAt(int L) const;

  private:
    void Save();
    void Load();

    int id_ = 0;
};

}  // namespace Wexa::Stats

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/CurrencyTypes.h"
#include "platform/core/Core.h"
#include "stats/StatUI.h"
#include "stats/StatsDB.h"

namespace Wexa::Stats {

// Binds each stat to its row through a unit that carries the row's price and text format, and
// gives gameplay the stats' current values.
class StatsHandler : public platform::Component {
  public:
    // One row of the upgrade screen: which stat it upgrades, its price and how it shows values.
    class StatUnit {
      public:
        int id = 0;  // index in the handler's stats
        StatTypes statType = StatTypes::Attack;
        std::shared_ptr<Stat> stat;  // run time: the database's stat of statType
        // Purchases made; starts from the stat's saved level.
        int level = 0;
        std::string prefix;
        std::string suffix;
        float UITextMultiplier = 1.0f;
        // Added to both shown values, and to the price after each purchase.
        float offset = 0.0f;
        bool isUsingUnitText = false;
        platform::Ref<StatUI> statUI;
        // The next purchase's price: the scene's price at level 0, raised by offset per level.
        float price = 0.0f;

        StatUnit() = default;
        StatUnit(std::shared_ptr<Stat> shown, StatUI* row);

        void Init();
        bool CanBuy() const { return level < stat->MaxLevel(); }
        void Buy();
        void UpdatePurchaseUI();
        void SetText(const Stat& shown);
        StatTypes StatType() const { return statType; }
        float GetEffect() const { return stat->GetEffect(); }
        operator const std::shared_ptr<Stat>&() const { return stat; }
    };

    std::vector<StatUnit> stats;
    std::shared_ptr<StatsDB> statsDB;
    platform::Action OnStatChanged;

    explicit StatsHandler(CurrencyTypes buyCurrencyType = CurrencyTypes::Coins)
        : buyCurrencyType_(buyCurrencyType) {}

    CurrencyTypes BuyCurrencyType() const { return buyCurrencyType_; }

    // The registered handler, or the scene's (inactive ones included), which is then registered.
    static StatsHandler* GetInstance();
    std::shared_ptr<Stat> GetStat(StatTypes statType) const { return statsDB->GetStat(statType); }
    float GetStatValue(StatTypes statType) const { return GetStat(statType)->GetEffect(); }
    void UpgradeStat(int i);
    void UpdateStats() { OnStatChanged.Invoke(); }
    // Every row shows its price and whether it can be bought now.
    void UpdatePurchaseUI();

    void Awake() override;
    void Start() override;

  private:
    static inline platform::Ref<StatsHandler> Instance;
    CurrencyTypes buyCurrencyType_;
};

}  // namespace Wexa::Stats

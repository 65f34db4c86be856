#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/Card.h"
#include "cards/CardsHandler.h"
#include "platform/core/Core.h"
#include "stats/StatsDB.h"

namespace Wexa::Stats {

// What the equipped cards add, each value through its card's flag: Damage to every arena tap,
// Defence % to Defence, Effect % to Income.
struct CardBonus {
    float damage = 0.0f;
    float defence = 0.0f;  // fractions
    float income = 0.0f;
};
CardBonus EquippedBonus(const std::vector<Cards::CardPtr>& equipped);
// The same for the cards in the collection's slots, read in place: an arena tap asks it.
CardBonus EquippedBonus(const Cards::CardsHandler& collection);

// What the stats and the equipped cards give a run: Defence takes its share off each punch,
// Income adds its share to each coin payment of the run (a kill's coins, a block's coin, the
// prize), rounded down per payment. With nothing bought or equipped both are 0 and the run's
// punches and payments are those of a game without stats or cards; so is a scene without one.
class RunBonus : public platform::Component {
  public:
    static inline platform::Ref<RunBonus> instance;

    std::shared_ptr<StatsDB> statsDB;  // scene: the stats, loaded from the saved state
    // scene: the collection whose equipped cards count; it must start (and load) before this.
    platform::Ref<Cards::CardsHandler> cards;
    float defence = 0.0f;  // run time: 0 to 1
    float income = 0.0f;   // run time: 0 or more

    // A punch of `damage` less the Defence share.
    static float PunchDamage(float damage);
    // A payment of `amount` coins with the Income share, rounded down.
    static int64_t Credit(int64_t amount);

    void Awake() override;
    void Start() override;

  private:
    float Figure(StatTypes type) const;
};

}  // namespace Wexa::Stats

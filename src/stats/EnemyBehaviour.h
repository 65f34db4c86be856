#pragma once

#include "platform/core/Core.h"

namespace Wexa::Stats {

// A target of the tap-combat arena: taps take its health; when it runs out the enemy drops 10
// diamonds and is whole again at once.
class EnemyBehaviour : public platform::Component {
  public:
    float maxHp = 10.0f;
    float hp = 0.0f;
    // Raised with each hit's damage after the health changed, for the enemy's look.
    platform::Event<float> OnDamaged;

    void TakeDamage(float damage);

    void Start() override;

  private:
    // The diamonds of a death.
    static constexpr int kReward = 10;
    // Deaths close enough together that their diamonds, busy for three seconds, are up at once.
    static constexpr int kDeathsInAFlight = 4;

    void Die();
};

}  // namespace Wexa::Stats

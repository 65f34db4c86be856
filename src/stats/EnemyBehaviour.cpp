#include "stats/EnemyBehaviour.h"

#include "economy/CurrenciesHandler.h"
#include "helpers/NumberExtensions.h"
#include "shell/Feedback.h"

namespace Wexa::Stats {

void EnemyBehaviour::Start() {
    hp = maxHp;
    // The diamonds of the deaths that one death's diamonds may still be flying through are
    // made up front: the frame of a death builds none.
    CurrenciesHandler::GetInstance()->Prepare3DCurrency(CurrencyTypes::Diamond,
                                                        kReward * kDeathsInAFlight);
}

void EnemyBehaviour::TakeDamage(float damage) {
    platform::Log::Info(Wexa::Helpers::NumberExtensions::ToUnitString(damage));
    hp -= damage;
    if (hp <= 0.0f) {
        Die();
    } else {
        Feedback::ArenaHit();
    }
    OnDamaged.Invoke(damage);
}

void EnemyBehaviour::Die() {
    hp = maxHp;
    Feedback::ArenaKill();
    CurrenciesHandler::GetInstance()->Spawn3DCurrency(
        kReward, CurrencyTypes::Diamond, Owner().Position() + platform::Vector3(0.0f, 1.0f, 0.0f),
        false, CreditSource::Enemy);
}

}  // namespace Wexa::Stats

#include "stats/EnemyBehaviour.h"

#include "economy/CurrenciesHandler.h"
#include "helpers/NumberExtensions.h"

namespace Wexa::Stats {

void EnemyBehaviour::Start() {
    hp = maxHp;
    // A death's diamonds are made up front: the frame of the death builds none.
    CurrenciesHandler::GetInstance()->Prepare3DCurrency(CurrencyTypes::Diamond, kReward);
}

void EnemyBehaviour::TakeDamage(float damage) {
    platform::Log::Info(Wexa::Helpers::NumberExtensions::ToUnitString(damage));
    hp -= damage;
    if (hp <= 0.0f) Die();
    OnDamaged.Invoke(damage);
}

void EnemyBehaviour::Die() {
    hp = maxHp;
    CurrenciesHandler::GetInstance()->Spawn3DCurrency(
        kReward, CurrencyTypes::Diamond, Owner().Position() + platform::Vector3(0.0f, 1.0f, 0.0f),
        false, CreditSource::Enemy);
}

}  // namespace Wexa::Stats

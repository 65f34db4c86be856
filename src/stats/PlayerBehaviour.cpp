#include "stats/PlayerBehaviour.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "stats/EnemyBehaviour.h"
#include "stats/StatsHandler.h"

using platform::Input;

namespace Wexa::Stats {

void PlayerBehaviour::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    const platform::Vector2 pointer = Input::MousePosition();
    const platform::Ray ray = cam->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(ray, hit, 100.0f, platform::LayerMask::GetMask("Enemy"))) {
        return;
    }
    // Something on the enemy layer that is no enemy takes no damage.
    auto* enemy = hit.collider->GetComponent<EnemyBehaviour>();
    if (!enemy) return;
    const float damage = baseDamage * StatsHandler::GetInstance()->GetStatValue(StatTypes::Attack);
    enemy->TakeDamage(damage);
}

}  // namespace Wexa::Stats

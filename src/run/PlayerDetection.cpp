/*
 * Turns trigger contacts into a fight or the finish. Meeting an enemy starts two tweens, a on the
 * time scale and b on the track's speed, which Enemy::Dead ends through Kill. Until that death,
 * Update holds the track still once the enemy is within fightDistance.
 */
#include "run/PlayerDetection.h"

#include "finish/FinishController.h"
#include "run/CameraController.h"
#include "run/Enemy.h"
#include "shell/GameManager.h"

using platform::Time;
using platform::Tween;

void PlayerDetection::Kill() {
    a.Kill();
    b.Kill();
}

float PlayerDetection::DistanceTo(const Enemy& enemy) const {
    // Sideways offset doesn't count, and an enemy behind gives a negative distance.
    return glm::dot(enemy.Owner().Position() - Owner().Position(), Owner().Forward());
}

void PlayerDetection::Update() {
    if (!fought || fought->IsDead() || DistanceTo(*fought) > fightDistance) return;
    // A running b would write its own speed over the zero.
    b.Kill();
    GameManager::instance->swordSpline->followSpeed = 0.0f;
}

void PlayerDetection::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& object = other.Owner();
    if (object.CompareTag("Enemy")) {
        object.GetComponent<platform::CapsuleCollider>()->SetEnabled(false);
        a = Tween::To(
            this, [] { return Time::TimeScale(); },
            [](float scale) { Time::SetTimeScaleAndFixedStep(scale); }, 0.5f, 1.0f);
        slowed = GameManager::instance->swordSpline;
        b = Tween::To(
            this, [this] { return slowed->followSpeed; },
            [this](float v) { slowed->followSpeed = v; }, 0.25f, 1.0f);
        CameraController::instance->isWalk = false;
        fought = object.GetComponent<Enemy>();
        fought->isFight = true;
    }
    if (object.CompareTag("Finish")) finish->ChangeFinish();
}

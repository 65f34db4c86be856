#pragma once

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/tween/SplineFollower.h"
#include "platform/tween/Tween.h"

class Enemy;
class FinishController;

// The player's detector: an enemy it meets slows the game and the track and starts to fight;
// the finish line switches to the finish. The track stops short of the enemy fought, so a long
// fight never carries the player through it.
class PlayerDetection : public platform::Component {
  public:
    platform::Ref<FinishController> finish;
    platform::TweenHandle a;
    platform::TweenHandle b;
    // How far ahead of the player (along its facing) the enemy fought stands while it lives.
    float fightDistance = 4.0f;

    // Stops the slow-down of the last enemy noticed where it is.
    void Kill();
    // The last enemy noticed, dead or alive; null before the first.
    Enemy* Fought() const { return fought.Get(); }
    // How far ahead of the player, along its facing, the enemy stands.
    float DistanceTo(const Enemy& enemy) const;

    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

  private:
    platform::Ref<Enemy> fought;
    // The track slowed by b: held here so that b's functions capture no more than `this`.
    platform::Ref<platform::SplineFollower> slowed;
};

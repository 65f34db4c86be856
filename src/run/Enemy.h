#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMesh.h"

class PlayerDetection;

// An enemy on the track: once noticed it winds up a punch every 5 s of fight; a body part cut
// off kills it, turns it grey, pays 10 coins and gives the run its pace back.
class Enemy : public platform::Component {
  public:
    platform::Material greyMaterial;
    std::vector<platform::Ref<platform::SkinnedMesh>> skinnedMaterial;
    platform::Ref<platform::Animator> anim;
    bool isFight = false;
    float fightTimer = 0.0f;
    float fightTimerMax = 0.0f;

  private:
    bool isRight = false;

  public:
    platform::Ref<PlayerDetection> detection;
    // Blade hits on its parts that counted, so the swing's teaching knows a fight's first.
    int countedHits = 0;

  private:
    bool isDead = false;

  public:
    // Kills the enemy; once dead, nothing more happens.
    void Dead();
    // The punch's impact, called by the punch animation.
    void Punch();
    bool IsDead() const { return isDead; }

    void Start() override;
    void Update() override;

  private:
    // The coins of a death.
    static constexpr int kGold = 10;

    platform::Sequence SetSpeed();
    platform::Sequence SetGoldTimer();
    platform::Sequence SetDeadTimer();
};

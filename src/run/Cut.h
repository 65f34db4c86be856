#pragma once

#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SkinnedMesh.h"

class Enemy;

// One cuttable body part of an enemy with its own hit points: hits deepen its cut and show a
// wound from half health; at 0 it is cut off and the enemy dies.
class Cut : public platform::Component {
  public:
    float heal = 100.0f;
    platform::Ref<platform::SkinnedMesh> cut1;
    platform::Ref<platform::SkinnedMesh> cut2;
    int cutIndex1 = 0;
    int cutIndex2 = 0;
    platform::Ref<platform::SceneObject> cutObject;
    platform::Ref<Enemy> enemyScript;
    platform::Ref<platform::ParticleEffect> bloodParticle;
    platform::Ref<platform::SkinnedMesh> draw;
    platform::Ref<platform::SkinnedMesh> draw1;
    int drawIndex = 0;
    int drawIndex1 = 0;
    bool isNegative = false;
    std::vector<platform::Ref<platform::BoxCollider>> cuttingBoxCollider;
    float firstAngle = 0.0f;
    float secondAngle = 0.0f;
    bool isLeft = false;
    bool Mid = false;

    void CutDamage(float Damage);

    void Update() override;

  private:
    platform::Sequence SetCollider();
    void SetCuttingColliders(bool enabled);
};

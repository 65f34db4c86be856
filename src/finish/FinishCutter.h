#pragma once

#include "platform/core/Core.h"
#include "platform/render/ParticleEffect.h"

// A finish block: one of five variants with hit points that grow along the row. Each blade pass
// through a side trigger cuts it deeper and shakes the finish camera; at 0 hit points it breaks,
// its upper part flies off and one coin flies to the counter.
class FinishCutter : public platform::Component {
  public:
    static constexpr int kVariantCount = 5;

    int Index = 0;
    float Indexhealth = 0.0f;
    int healthValue = 0;

  private:
    int countCut = 0;
    int counterCutter = 0;

  public:
    platform::Ref<platform::ParticleEffect> RightHit;
    platform::Ref<platform::ParticleEffect> LeftHit;
    platform::Ref<platform::SceneObject> BoxColliderObject1;
    platform::Ref<platform::SceneObject> BoxColliderObject2;

  private:
    float a = 0.0f;

  public:
    // CutIndex 1: from the right, 2: from the left.
    void Cut(int CutIndex);

    bool IsBroken() const { return countCut != 0; }
    int CutsTaken() const { return counterCutter; }

    void Start() override;
    void Update() override;

  private:
    platform::SceneObject& Variant() const;
    void SetCutShape(int shape, float weight);
    void Break(int CutIndex);
    void Shake();
};

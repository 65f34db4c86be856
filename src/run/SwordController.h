#pragma once

#include <vector>

#include "platform/core/Core.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class VingetteController;

// The player's side of the run: rebuilds the forged sword from the saved slots, sets the health
// from slot 5, and takes the enemies' punches until the health runs out.
class SwordController : public platform::Component {
  public:
    static inline platform::Ref<SwordController> instance;

    platform::Ref<platform::Text> healthValue;
    platform::Ref<platform::Slider> slideHealth;
    float health = 100.0f;
    platform::Ref<VingetteController> vingente;
    platform::Ref<platform::ParticleEffect> punchParticle;
    // The sword the test key J drops: the model shown, set by TakeSword.
    platform::Ref<platform::SceneObject> Sword;
    platform::Ref<platform::SceneObject> Cam1;
    platform::Ref<platform::SceneObject> Cam2;
    int swordIndex = 0;
    int swordIndexHealth = 0;
    std::vector<platform::Ref<platform::SceneObject>> swords;
    platform::Ref<platform::SceneObject> swordObject;
    platform::Ref<platform::TrailRenderer> swordObjectTrail;

    void TakeSword();
    // Nothing once the player is defeated: a defeat happens once.
    void TakePunch(bool Right);
    void DamagePlayer();

    // The sword drops out of the player's hand: its box collider turns solid and it falls.
    static void Fall(platform::SceneObject& sword);

    void Awake() override;
    void Update() override;

  private:
    platform::Sequence SetRotatePunchRight();
    platform::Sequence SetRotatePunchLeft();
    void ShowHealth();
    void MoveToDefeatPose(float shakeDuration, float shakeStrength);
    // The track and the finish run stop carrying a defeated player on.
    static void StopThePlayer();
    static int SlotGrade(int slot);
};

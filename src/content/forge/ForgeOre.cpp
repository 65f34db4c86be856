#include <string>

#include "content/forge/ForgeMeshes.h"
#include "content/forge/ForgeParts.h"
#include "forge/Gem.h"
#include "forge/GemDetection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace content::forge {

namespace {

constexpr int kPickLayer = 6;
// Detectors keep to a layer of their own, which no trigger's mask holds, so that two never pair.
constexpr int kDetectorLayer = 13;  // "Detector"
// From a piece held at y 4 its detector reaches 4.3 down, past the pieces lying on the board.
constexpr float kDetectorDepth = 4.6f;
// Units and radians per second: pieces this slow may rest, once the whole pile is for two seconds.
constexpr float kSleepSpeed = 1.6f;
constexpr float kSleepSpin = 2.0f;

ParticleEffect* AddBurst(SceneObject& object, Color color, int count, float speed) {
    auto* effect = object.AddComponent<ParticleEffect>();
    effect->startColor = color;
    effect->burstCount = count;
    effect->startSpeed = speed;
    effect->lifetime = 0.7f;
    effect->startSize = 0.16f;
    effect->spread = 0.9f;
    effect->rise = 1.0f;
    return effect;
}

SceneObject* BuildGradeModel(SceneObject* piece, int grade) {
    const OreLook look = OreLookOf(grade);
    SceneObject* model = SceneObject::Create("Grade" + std::to_string(grade), piece);
    model->SetActive(false);
    model->SetTag("Gems");
    model->AddComponent<MeshRenderer>(look.mesh, look.material);
    model->AddComponent<BoxCollider>()->SetSize(look.size);
    auto* body = model->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetDrag(0.4f);
    body->SetAngularDrag(1.5f);
    // Restored pieces start piled inside one another; at the default thresholds the pile stays
    // awake for about twelve seconds.
    body->SetSleepThresholds(kSleepSpeed, kSleepSpin);

    SceneObject* pick = SceneObject::Create("Pick", model);
    pick->SetLayer(kPickLayer);
    pick->SetTag("Shard");
    auto* pickBox = pick->AddComponent<BoxCollider>();
    pickBox->SetIsTrigger(true);
    // Only the pointer's raycast looks for it.
    pickBox->SetTriggerMask(0);
    pickBox->SetSize(look.size + Vector3(0.35f));

    // Sized in world units whatever the rest scale of the model.
    SceneObject* detector = SceneObject::Create("Detector", model);
    detector->SetLocalScale(Vector3(1.0f) / Gem::RestScale(grade));
    detector->SetLayer(kDetectorLayer);
    auto* detectorBox = detector->AddComponent<BoxCollider>();
    detectorBox->SetIsTrigger(true);
    // The other pieces' models and the slots, all on the default layer.
    detectorBox->SetTriggerMask(LayerMask::Of(0));
    const Vector3 footprint = look.size * Gem::RestScale(grade) * 0.85f;
    detectorBox->SetSize(Vector3(footprint.x, kDetectorDepth, footprint.z));
    detectorBox->SetCenter(Vector3(0.0f, 0.3f - kDetectorDepth * 0.5f, 0.0f));
    detector->AddComponent<GemDetection>();

    SceneObject* effect = SceneObject::Create("MergeEffect", model);
    AddBurst(*effect, look.sparkle, 36, 3.5f);
    return model;
}

}  // namespace

SceneObject* BuildOre(SceneObject* parent, int grade, bool upgradeGem) {
    SceneObject* piece = SceneObject::Create("Ore", parent);
    piece->SetActive(false);
    for (int g = 1; g <= Gem::kMaxGrade; ++g)
        BuildGradeModel(piece, g);
    auto* gem = piece->AddComponent<Gem>();
    gem->gemIndex = grade;
    gem->isUpgradeGem = upgradeGem;
    gem->smokeParticle = AddBurst(*piece, Color(0.85f, 0.82f, 0.78f, 0.8f), 18, 1.6f);
    return piece;
}

Template OreTemplate() {
    return Template([](SceneObject* parent) { return BuildOre(parent, 1, false); });
}

}  // namespace content::forge

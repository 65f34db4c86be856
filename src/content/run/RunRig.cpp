#include <string>

#include "content/kit/SwordModels.h"
#include "content/kit/UiKit.h"
#include "content/run/RunParts.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/CameraNoise.h"
#include "run/CameraController.h"
#include "run/HealthSource.h"
#include "run/PlayerMovement.h"
#include "run/SwipeHint.h"
#include "run/SwordController.h"
#include "run/SwordDetection.h"
#include "run/SwordHandDetection.h"
#include "run/VingetteController.h"

using namespace platform;

namespace content::run {

void OnLayer(SceneObject& object, const char* layer) {
    object.SetLayer(LayerMask::NameToLayer(layer));
}

namespace {

namespace pal = ui::palette;

const Color kTrails[] = {
    {0.9f, 0.8f, 0.6f, 0.7f},  {0.9f, 0.9f, 1.0f, 0.7f},   {1.0f, 0.6f, 0.3f, 0.75f},
    {0.7f, 0.8f, 1.0f, 0.75f}, {1.0f, 1.0f, 1.0f, 0.8f},   {1.0f, 0.85f, 0.3f, 0.8f},
    {0.45f, 0.9f, 1.0f, 0.8f}, {1.0f, 0.35f, 0.2f, 0.85f}, {0.8f, 0.45f, 1.0f, 0.85f}};

// Each model carries its own trigger, body and trail (child 0), and the blade's and the hilt's
// triggers.
void DressModel(SceneObject& model, int band, SwordParentController& swing) {
    const float length = SwordLookOf(band).bladeLength;
    OnLayer(model, "Sword");
    auto* own = model.AddComponent<BoxCollider>();
    own->SetIsTrigger(true);
    own->SetTriggerMask(0);
    own->SetCenter({0.0f, length * 0.5f - 0.9f, 0.0f});
    own->SetSize({0.7f, length + 1.8f, 0.3f});
    model.AddComponent<Rigidbody>()->SetIsKinematic(true);

    SceneObject* tip = SceneObject::Create("Trail", &model);
    tip->SetLocalPosition({0.0f, length * 0.85f, 0.0f});
    auto* trail = tip->AddComponent<TrailRenderer>();
    trail->emitting = false;
    trail->time = 0.3f;
    trail->startWidth = 0.5f;
    trail->startColor = kTrails[band];
    trail->endColor = Color(kTrails[band].r, kTrails[band].g, kTrails[band].b, 0.0f);

    // The blade's trigger is thicker than the blade, so a fast swing cannot pass a limb between
    // two frames.
    SceneObject* blade = SceneObject::Create("Blade", &model);
    OnLayer(*blade, "Blade");
    auto* edge = blade->AddComponent<BoxCollider>();
    edge->SetIsTrigger(true);
    // Body parts in the run, the blocks' side triggers (default layer) in the finish.
    edge->SetTriggerMask(LayerMask::GetMask("BodyPart", "Default"));
    edge->SetCenter({0.0f, length * 0.55f, 0.0f});
    edge->SetSize({1.0f, length * 0.9f, 1.0f});
    blade->AddComponent<SwordDetection>()->sword = &swing;

    SceneObject* hilt = SceneObject::Create("Hilt", &model);
    OnLayer(*hilt, "Hilt");
    auto* grip = hilt->AddComponent<BoxCollider>();
    grip->SetIsTrigger(true);
    grip->SetTriggerMask(LayerMask::GetMask("Obstacle"));
    grip->SetCenter({0.0f, -0.8f, 0.0f});
    grip->SetSize({0.6f, 1.8f, 0.6f});
    hilt->AddComponent<SwordHandDetection>();
}

ParticleEffect* PunchBurst(SceneObject* camera) {
    SceneObject* object = SceneObject::Create("PunchParticle", camera);
    object->SetLocalPosition({0.0f, -0.4f, 2.0f});
    auto* burst = object->AddComponent<ParticleEffect>();
    burst->startColor = Color(1.0f, 0.95f, 0.7f, 1.0f);
    burst->burstCount = 40;
    burst->startSpeed = 4.0f;
    burst->lifetime = 0.35f;
    burst->startSize = 0.08f;
    burst->spread = 1.0f;
    burst->rise = 0.0f;
    return burst;
}

// HealthSlider and HealthText under the progress bar, below the shell's panels.
void BuildHealth(const Shell& shell, SwordController& controller) {
    SceneObject* root = shell.hud.Get();
    RectTransform* bar =
        ui::Node("HealthSlider", root, {0.0f, -800.0f}, {1500.0f, 110.0f}, {0.5f, 1.0f});
    ui::AddImage(*bar, Sprite::RoundedRect({1500.0f, 110.0f}, 55.0f), pal::kPanel);
    RectTransform* fill = RectTransform::Create("Fill", &bar->Owner());
    ui::AddImage(*fill, Sprite::RoundedRect({1500.0f, 110.0f}, 55.0f), pal::kRed);
    auto* slider = bar->Owner().AddComponent<Slider>();
    slider->fillRect = fill;
    slider->SetInteractable(false);
    controller.slideHealth = slider;
    controller.healthValue =
        ui::Label("HealthText", &bar->Owner(), {0.0f, 0.0f}, {800.0f, 110.0f}, "100", 90.0f);
    // Under the bar, on a pill wider than it: where the health came from and, with Defence,
    // what a punch takes ("100 + 100 from forge slot 5 · a punch takes 15.0" is the longest).
    const Vector2 pill{1900.0f, 90.0f};
    RectTransform* source = ui::Node("HealthSource", &bar->Owner(), {0.0f, -115.0f}, pill);
    ui::AddImage(*source, Sprite::RoundedRect(pill, 45.0f), pal::kShade);
    auto* caption = source->Owner().AddComponent<HealthSource>();
    caption->text = ui::Label("SourceText", &source->Owner(), {0.0f, 0.0f},
                              pill - Vector2(40.0f, 10.0f), "", 56.0f);
    SceneObject* progress = root->Find("ProgressBar");
    bar->Owner().SetSiblingIndex(progress->GetSiblingIndex() + 1);
}

// The swing's teaching under the panels: the swipe drawn over the enemy and the words below.
void BuildSwipeHint(const Shell& shell, PlayerDetection& detection) {
    SceneObject* root = shell.hud.Get();
    RectTransform* area = ui::FullScreen("SwipeHint", root);
    area->Owner().SetSiblingIndex(root->Find("ProgressBar")->GetSiblingIndex() + 1);
    auto* hint = SceneObject::Create("SwipeHintController")->AddComponent<SwipeHint>();
    hint->detection = &detection;

    RectTransform* guide = ui::FullScreen("Guide", &area->Owner());
    hint->guide = &guide->Owner();
    // A dark stroke reads on the light road and over the figure alike.
    hint->path = ui::Node("Path", &guide->Owner(), {0.0f, 0.0f}, {1600.0f, 110.0f});
    ui::AddImage(*hint->path, Sprite::RoundedRect({1600.0f, 110.0f}, 55.0f), pal::kShade);
    hint->arrow = ui::Node("Arrow", &guide->Owner(), {0.0f, 0.0f}, {360.0f, 360.0f});
    ui::AddImage(*hint->arrow, Sprite::Arrow(360.0f), pal::kGold);
    hint->hand = ui::Node("Hand", &guide->Owner(), {0.0f, 0.0f}, {600.0f, 600.0f});
    ui::AddImage(*hint->hand, Sprite::Hand(600.0f), Color(1.0f));

    // On a shaded pill like the forge's hints: bare gold text is lost on the light road.
    RectTransform* caption =
        ui::Node("SwipeCaption", &area->Owner(), {0.0f, 600.0f}, {2000.0f, 300.0f}, {0.5f, 0.0f});
    ui::AddImage(*caption, Sprite::RoundedRect({1800.0f, 280.0f}, 140.0f), pal::kShade);
    hint->caption = &caption->Owner();
    hint->captionText = ui::Label("Text", &caption->Owner(), {0.0f, 0.0f}, {1700.0f, 260.0f},
                                  std::string(SwipeHint::kTeach), 150.0f, pal::kGold);
}

}  // namespace

PlayerRig BuildPlayerRig(const Shell& shell) {
    PlayerRig rig;
    SceneObject* player = shell.player.Get();
    // A body carried by the follower: the detector on it meets the enemies' fixed capsules.
    player->AddComponent<Rigidbody>()->SetIsKinematic(true);

    SceneObject& camera = shell.mainCamera->Owner();
    camera.SetParent(player, false);
    camera.SetLocalPosition({0.0f, 5.2f, -7.2f});
    camera.SetLocalEulerAngles({16.0f, 0.0f, 0.0f});
    camera.AddComponent<CameraNoise>();
    camera.AddComponent<CameraController>()->speed = 4.0f;
    SceneObject* defeat = SceneObject::Create("DefeatPose", player);
    defeat->SetLocalPosition({0.0f, 8.0f, -9.5f});
    defeat->SetLocalEulerAngles({40.0f, 0.0f, 0.0f});

    SceneObject* area = SceneObject::Create("SwingArea", player);
    // Held in the right hand: at rest the blade points past the enemy, not at it.
    area->SetLocalPosition({0.45f, 2.2f, 0.6f});
    SceneObject* cube = SceneObject::Create("cube", area);
    SceneObject* orb = SceneObject::Create("orb", area);
    SceneObject* swingObject = SceneObject::Create("SwordParent", orb);
    auto* swing = swingObject->AddComponent<SwordParentController>();
    swing->sword = swingObject;
    swing->orb = orb;
    swing->radius = 0.25f;
    swing->cube = cube;
    rig.swing = swing;
    SceneObject* holder = SceneObject::Create("SwordHolder", swingObject);
    rig.swords = BuildSwordModels(holder);
    for (int band = 0; band < kSwordModelCount; ++band)
        DressModel(*rig.swords[static_cast<std::size_t>(band)], band, *swing);

    auto* movement = area->AddComponent<PlayerMovement>();
    movement->swordParent = swing;
    movement->sword = cube;
    movement->swordObject = orb;
    movement->cam = &camera;
    movement->speedRightLeft = 0.15f;
    movement->speedRightLeftSword = 4.0f;
    movement->swerveRange = 0.9f;
    movement->swerveRangey = 0.25f;
    rig.movement = movement;

    SceneObject* detector = SceneObject::Create("Detector", player);
    OnLayer(*detector, "Detector");
    auto* zone = detector->AddComponent<BoxCollider>();
    zone->SetIsTrigger(true);
    // Enemies, and the finish line on the default layer.
    zone->SetTriggerMask(LayerMask::GetMask("Enemy", "Default"));
    zone->SetCenter({0.0f, 1.5f, 4.4f});
    zone->SetSize({4.5f, 3.0f, 7.2f});
    rig.reach = zone->Center().z + zone->Size().z * 0.5f;
    rig.detection = detector->AddComponent<PlayerDetection>();

    SceneObject* health = SceneObject::Create("SwordController");
    auto* controller = health->AddComponent<SwordController>();
    BuildHealth(shell, *controller);
    controller->vingente = health->AddComponent<VingetteController>();
    controller->punchParticle = PunchBurst(&camera);
    controller->Cam1 = &camera;
    controller->Cam2 = defeat;
    controller->swords = rig.swords;
    rig.controller = controller;
    shell.gameManager->sword = holder;
    BuildSwipeHint(shell, *rig.detection);
    return rig;
}

}  // namespace content::run

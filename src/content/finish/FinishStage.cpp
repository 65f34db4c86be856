#include "content/finish/FinishStage.h"

#include <string>

#include "content/finish/FinishBlocks.h"
#include "content/kit/SwordModels.h"
#include "content/kit/UiKit.h"
#include "content/run/RunParts.h"
#include "finish/FinishBanner.h"
#include "finish/FinishController.h"
#include "finish/FinishMovement.h"
#include "finish/SwerveHint.h"
#include "platform/physics/Collider.h"
#include "platform/render/CameraMount.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "run/CameraShake.h"

using platform::BoxCollider;
using platform::Material;
using platform::Mesh;
using platform::MeshRenderer;
using platform::SceneObject;
using platform::Vector3;

namespace content {

namespace {

constexpr float kFinishWidth = 5.2f;
// The finish camera looks down from high over the sword's hilt onto the rows ahead, so the block
// in front and those after it show above the blade rather than behind it.
constexpr float kFinishCamHeight = 14.0f;
constexpr float kFinishCamDistance = -10.0f;
constexpr float kFinishCamPitch = 45.0f;
// How far the finish run swerves the player off the middle, and how far past that the swing
// and the enlarged blade carry the sword: the floor reaches both, so a sword dropped anywhere
// lands on it.
constexpr float kSwerveRange = 3.0f;
constexpr float kSwordReach = 2.0f;
constexpr float kFloorWidth = 2.0f * (kSwerveRange + kSwordReach);

// The line across the track: a chequered strip, two posts with a banner, and the trigger. Gives
// the banner.
SceneObject* FinishLine(Vector3 at) {
    SceneObject* line = SceneObject::Create("FinishLine");
    line->SetPosition(at);
    line->SetTag("Finish");
    auto* trigger = line->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetTriggerMask(0);  // met by the player's detector
    trigger->SetCenter({0.0f, 2.0f, 0.0f});
    trigger->SetSize({kFinishWidth + 2.0f, 4.0f, 0.5f});
    const Material white{.name = "LineWhite", .color = {0.95f, 0.95f, 0.95f, 1.0f}};
    const Material black{.name = "LineBlack", .color = {0.08f, 0.08f, 0.1f, 1.0f}};
    constexpr int kSquares = 8;
    const float square = kFinishWidth / kSquares;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < kSquares; ++i) {
            SceneObject* tile = SceneObject::Create("Square", line);
            tile->SetLocalPosition({-kFinishWidth * 0.5f + square * (static_cast<float>(i) + 0.5f),
                                    0.01f, (static_cast<float>(row) - 0.5f) * square});
            tile->AddComponent<MeshRenderer>(platform::MakeMesh(Mesh::Plane(square, square)),
                                             (i + row) % 2 == 0 ? white : black);
        }
    }
    const Material post{.name = "LinePost", .color = {0.9f, 0.2f, 0.2f, 1.0f}};
    for (const float x : {-kFinishWidth * 0.5f - 0.3f, kFinishWidth * 0.5f + 0.3f}) {
        SceneObject* pole = SceneObject::Create("Post", line);
        pole->SetLocalPosition({x, 2.0f, 0.0f});
        pole->AddComponent<MeshRenderer>(platform::MakeMesh(Mesh::Box({0.2f, 4.0f, 0.2f})), post);
    }
    SceneObject* banner = SceneObject::Create("Banner", line);
    banner->SetLocalPosition({0.0f, 4.0f, 0.0f});
    banner->AddComponent<MeshRenderer>(
        platform::MakeMesh(Mesh::Box({kFinishWidth + 0.8f, 0.6f, 0.1f})), post);
    return banner;
}

void Floor(Vector3 lineAt, float length) {
    SceneObject* floor = SceneObject::Create("FinishFloor");
    floor->SetPosition(lineAt + Vector3(0.0f, -0.25f, length * 0.5f));
    const Vector3 size{kFloorWidth, 0.5f, length + 2.0f};
    floor->AddComponent<MeshRenderer>(
        platform::MakeMesh(Mesh::Box(size)),
        Material{.name = "FinishFloor", .color = {0.72f, 0.66f, 0.55f, 1.0f}, .smoothness = 0.2f});
    SceneObject* ground = SceneObject::Create("Ground", floor);
    run::OnLayer(*ground, "Ground");
    ground->AddComponent<BoxCollider>()->SetSize(size);
}

// The end of the finish: a wall the hilt strikes when every block before it broke.
void Wall(Vector3 at) {
    SceneObject* wall = SceneObject::Create("FinishWall");
    wall->SetPosition(at);
    wall->SetTag("Obstacle");
    run::OnLayer(*wall, "Obstacle");
    const Vector3 size{kFinishWidth + 1.0f, 5.0f, 1.0f};
    auto* box = wall->AddComponent<BoxCollider>();
    box->SetCenter({0.0f, size.y * 0.5f, 0.0f});
    // Past the track's edges, so no swerve lets the hilt slip by.
    box->SetSize({kFinishStopWidth, size.y, size.z});
    SceneObject* face = SceneObject::Create("Face", wall);
    face->SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
    face->AddComponent<MeshRenderer>(platform::MakeMesh(Mesh::Box(size)),
                                     Material{.name = "Wall",
                                              .color = {0.85f, 0.75f, 0.3f, 1.0f},
                                              .metallic = 0.6f,
                                              .smoothness = 0.7f});
}

// The strongest sword, turning above the wall as the prize in view.
SceneObject* FinishSword(Vector3 at) {
    SceneObject* sword = SceneObject::Create("FinishSword");
    sword->SetPosition(at);
    const SwordLook look = SwordLookOf(8);
    SceneObject* model = SceneObject::Create("Model", sword);
    model->SetLocalPosition({0.0f, -look.bladeLength * 0.25f, 0.0f});
    model->SetLocalScale(Vector3(0.5f));
    auto* renderer = model->AddComponent<MeshRenderer>(look.mesh);
    renderer->materials = look.materials;
    return sword;
}

// The first finishes' lesson over the rows, under the bars: a hand swerving side to side above
// its words on a shaded pill.
void BuildSwerveHint(const Shell& shell) {
    namespace pal = ui::palette;
    SceneObject* root = shell.hud.Get();
    platform::RectTransform* area = ui::FullScreen("SwerveHint", root);
    area->Owner().SetSiblingIndex(root->Find("ProgressBar")->GetSiblingIndex() + 1);
    auto* hint = SceneObject::Create("SwerveHintController")->AddComponent<SwerveHint>();
    hint->hint = &area->Owner();
    hint->hand = ui::Node("Hand", &area->Owner(), {0.0f, 900.0f}, {420.0f, 420.0f}, {0.5f, 0.0f});
    ui::AddImage(*hint->hand, platform::Sprite::Hand(420.0f), platform::Color(1.0f));
    platform::RectTransform* caption =
        ui::Node("SwerveCaption", &area->Owner(), {0.0f, 600.0f}, {2200.0f, 300.0f}, {0.5f, 0.0f});
    ui::AddImage(*caption, platform::Sprite::RoundedRect({2100.0f, 280.0f}, 140.0f), pal::kShade);
    ui::Label("SwerveText", &caption->Owner(), {0.0f, 0.0f}, {2000.0f, 260.0f},
              std::string(SwerveHint::kTeach), 140.0f, pal::kGold);
}

}  // namespace

FinishController* BuildFinishStage(const Shell& shell, const FinishRig& rig,
                                   const FinishLayout& layout, Vector3 lineAt) {
    SceneObject* banner = FinishLine(lineAt);
    Floor(lineAt, layout.wallDistance + 4.0f);

    SceneObject* rows = SceneObject::Create("FinishRows");
    rows->SetPosition(lineAt);
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        const FinishLayout::Row& laid = layout.rows[i];
        SceneObject* row = SceneObject::Create("Row" + std::to_string(i), rows);
        row->SetLocalPosition({0.0f, 0.0f, laid.distance});
        for (const FinishLayout::Block& block : laid.blocks)
            BuildFinishBlock(row, block.variant, block.x);
    }
    const Vector3 wallAt = lineAt + Vector3(0.0f, 0.0f, layout.wallDistance);
    Wall(wallAt);

    SceneObject* player = shell.player.Get();
    auto* movement = player->AddComponent<FinishMovement>();
    movement->player = player;
    movement->speed = layout.speed;
    // Wide enough that the blade, wherever the run's swing left it, can pass both side triggers.
    movement->swerveRange = kSwerveRange;
    movement->swerveSpeed = 1.5f;
    // A gentle turn: the long blade swings wide at its tip, and a steady blade cuts steadily.
    movement->rotationSpeed = 0.01f;
    movement->SetEnabled(false);
    banner->AddComponent<FinishBanner>()->finishMovement = movement;

    // The finish camera rides high behind the player and looks down the rows.
    SceneObject* finishCam = SceneObject::Create("FinishCam");
    finishCam->SetPosition(lineAt + Vector3(0.0f, kFinishCamHeight, kFinishCamDistance));
    finishCam->SetEulerAngles({kFinishCamPitch, 0.0f, 0.0f});
    finishCam->AddComponent<platform::CameraMount>()->blendTime = 0.4f;
    finishCam->SetActive(false);

    shell.mainCamera->Owner().AddComponent<CameraShake>();

    SceneObject* holder = SceneObject::Create("FinishController");
    auto* finish = holder->AddComponent<FinishController>();
    finish->splineObject = shell.swordSpline;
    finish->swordParent = rig.swordParent;
    finish->playerMovement = rig.playerMovement;
    finish->swordController = rig.swordController;
    finish->swordsParentObject = rig.swordsParentObject;
    finish->finishMovementPlayer = movement;
    finish->FinishCam = finishCam;
    finish->distanceCam = kFinishCamDistance;
    finish->speedCam = 8.0f;
    finish->finishSword = FinishSword(wallAt + Vector3(0.0f, 7.5f, 0.0f));
    BuildSwerveHint(shell);
    return finish;
}

}  // namespace content

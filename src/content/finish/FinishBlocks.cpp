#include "content/finish/FinishBlocks.h"

#include <array>
#include <cmath>
#include <string>

#include "content/run/RunParts.h"
#include "finish/FinishCutter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SkinnedMesh.h"

using platform::BoxCollider;
using platform::Color;
using platform::Material;
using platform::Mesh;
using platform::MeshRef;
using platform::SceneObject;
using platform::Vector3;

namespace content {

namespace {

// How one variant looks: its material and how far into the block a full cut reaches.
struct BlockLook {
    const char* name;
    Material material;
    Color chips;
};

BlockLook LookOf(int variant) {
    static const std::array<BlockLook, FinishCutter::kVariantCount> looks{{
        {"Straw",
         {.name = "Straw", .color = {0.93f, 0.80f, 0.38f, 1.0f}, .smoothness = 0.1f},
         {1.0f, 0.9f, 0.5f, 1.0f}},
        {"Wood",
         {.name = "Wood", .color = {0.62f, 0.40f, 0.22f, 1.0f}, .smoothness = 0.25f},
         {0.8f, 0.6f, 0.35f, 1.0f}},
        {"Stone",
         {.name = "Stone", .color = {0.58f, 0.60f, 0.62f, 1.0f}, .smoothness = 0.3f},
         {0.8f, 0.8f, 0.8f, 1.0f}},
        {"Iron",
         {.name = "Iron",
          .color = {0.45f, 0.52f, 0.62f, 1.0f},
          .metallic = 0.8f,
          .smoothness = 0.7f},
         {1.0f, 0.85f, 0.4f, 1.0f}},
        {"Obsidian",
         {.name = "Obsidian",
          .color = {0.16f, 0.10f, 0.24f, 1.0f},
          .emission = {0.12f, 0.02f, 0.25f, 1.0f},
          .metallic = 0.5f,
          .smoothness = 0.9f},
         {0.7f, 0.4f, 1.0f, 1.0f}},
    }};
    return looks[static_cast<std::size_t>(variant)];
}

// How far a full cut reaches into the block, as a share of its width.
constexpr float kCutReach = 0.42f;
// Height of the notch's slope on each part.
constexpr float kNotchHeight = 0.35f;

// One part of a block from y 0 to height: a body and a thin lip at the cut line whose outer
// edge the cut shapes pull inward, so the two parts together show a V-notch on the cut side.
// lipOnTop: the lower part's lip is on its top, the upper part's on its bottom.
Mesh PartMesh(float height, bool lipOnTop) {
    const Vector3 size = kFinishBlockSize;
    const float body = height - kNotchHeight;
    Mesh mesh = Mesh::Box({size.x, body, size.z});
    const float bodyY = lipOnTop ? body * 0.5f : kNotchHeight + body * 0.5f;
    const float lipY = lipOnTop ? body + kNotchHeight * 0.5f : kNotchHeight * 0.5f;
    Mesh placed;
    placed.Append(mesh, glm::translate(platform::Matrix4(1.0f), {0.0f, bodyY, 0.0f}));
    placed.Append(Mesh::Box({size.x, kNotchHeight, size.z}),
                  glm::translate(platform::Matrix4(1.0f), {0.0f, lipY, 0.0f}));

    const float edgeY = lipOnTop ? height : 0.0f;
    const float reach = size.x * kCutReach;
    std::vector<Vector3> fromLeft(placed.vertices.size(), Vector3(0.0f));
    std::vector<Vector3> fromRight(placed.vertices.size(), Vector3(0.0f));
    for (std::size_t i = 0; i < placed.vertices.size(); ++i) {
        const Vector3 v = placed.vertices[i];
        if (std::abs(v.y - edgeY) > 1e-4f) continue;
        if (v.x < 0.0f) fromLeft[i] = {reach, 0.0f, 0.0f};
        if (v.x > 0.0f) fromRight[i] = {-reach, 0.0f, 0.0f};
    }
    placed.AddBlendShape("CutLeft", std::move(fromLeft));
    placed.AddBlendShape("CutRight", std::move(fromRight));
    return placed;
}

const MeshRef& LowerMesh() {
    static const MeshRef mesh = platform::MakeMesh(PartMesh(kFinishCutHeight, true));
    return mesh;
}
const MeshRef& UpperMesh() {
    static const MeshRef mesh =
        platform::MakeMesh(PartMesh(kFinishBlockSize.y - kFinishCutHeight, false));
    return mesh;
}

SceneObject* Variant(SceneObject* block, int variant) {
    const BlockLook look = LookOf(variant);
    SceneObject* root = SceneObject::Create(look.name, block);
    SceneObject* lower = SceneObject::Create("Lower", root);
    lower->AddComponent<platform::SkinnedMesh>(LowerMesh(), look.material);
    SceneObject* upper = SceneObject::Create("Upper", root);
    upper->SetLocalPosition({0.0f, kFinishCutHeight, 0.0f});
    upper->AddComponent<platform::SkinnedMesh>(UpperMesh(), look.material);
    const float upperHeight = kFinishBlockSize.y - kFinishCutHeight;
    auto* shell = upper->AddComponent<BoxCollider>();
    shell->SetCenter({0.0f, upperHeight * 0.5f, 0.0f});
    shell->SetSize({kFinishBlockSize.x, upperHeight, kFinishBlockSize.z});
    auto* body = upper->AddComponent<platform::Rigidbody>();
    body->SetMass(1.0f);
    body->SetIsKinematic(true);
    return root;
}

SceneObject* SideTrigger(SceneObject* block, const char* tag, float x) {
    SceneObject* side = SceneObject::Create(tag, block);
    side->SetTag(tag);
    side->SetLocalPosition({x, kFinishBlockSize.y * 0.5f, 0.0f});
    auto* trigger = side->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetTriggerMask(0);  // met by the blade, whose mask holds the default layer
    trigger->SetSize({0.1f, kFinishBlockSize.y, kFinishBlockSize.z});
    return side;
}

// A box tagged "Obstacle" across the finish, whatever the block's x: the hilt that reaches it
// ends the finish. A trigger, met by the hilt's: a sword dropped among the rows lies where it
// falls instead of being thrown out of the boxes it lies in.
SceneObject* Stopper(SceneObject* block, const char* name, float x, float bottom, float height) {
    SceneObject* stop = SceneObject::Create(name, block);
    stop->SetTag("Obstacle");
    run::OnLayer(*stop, "Obstacle");
    stop->SetLocalPosition({-x, bottom + height * 0.5f, 0.0f});
    auto* box = stop->AddComponent<BoxCollider>();
    box->SetSize({kFinishStopWidth, height, kFinishBlockSize.z});
    box->SetIsTrigger(true);
    box->SetTriggerMask(0);
    return stop;
}

platform::ParticleEffect* Chips(SceneObject* block, const char* name, float x, Color color) {
    SceneObject* at = SceneObject::Create(name, block);
    at->SetLocalPosition({x, kFinishCutHeight, -kFinishBlockSize.z * 0.5f});
    auto* chips = at->AddComponent<platform::ParticleEffect>();
    chips->startColor = color;
    chips->burstCount = 14;
    chips->startSpeed = 3.0f;
    chips->lifetime = 0.5f;
    chips->startSize = 0.12f;
    chips->spread = 0.9f;
    chips->rise = -6.0f;
    return chips;
}

}  // namespace

FinishCutter* BuildFinishBlock(SceneObject* row, int variant, float x) {
    SceneObject* block = SceneObject::Create("Block", row);
    block->SetLocalPosition({x, 0.0f, 0.0f});
    for (int i = 0; i < FinishCutter::kVariantCount; ++i)
        Variant(block, i);
    // Near the middle: a swerve from one side of the block across to the other takes the blade
    // (2 wide) out of both and in again, one cut a pass.
    constexpr float kTriggerX = 0.2f;
    SideTrigger(block, "CutRight", kTriggerX);
    SideTrigger(block, "CutLeft", -kTriggerX);
    const float side = kFinishBlockSize.x * 0.25f;

    auto* cutter = block->AddComponent<FinishCutter>();
    cutter->Index = variant;
    const Color chips = LookOf(variant).chips;
    cutter->RightHit = Chips(block, "RightHit", side, chips);
    cutter->LeftHit = Chips(block, "LeftHit", -side, chips);
    cutter->BoxColliderObject1 = Stopper(block, "BoxCollider1", x, 0.0f, kFinishCutHeight);
    cutter->BoxColliderObject2 =
        Stopper(block, "BoxCollider2", x, kFinishCutHeight, kFinishBlockSize.y - kFinishCutHeight);
    return cutter;
}

}  // namespace content

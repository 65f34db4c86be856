#include "content/RunStage.h"

#include <string>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace content {

namespace {

SceneObject* Sword(SceneObject* parent) {
    SceneObject* sword = SceneObject::Create("Sword", parent);
    sword->SetLocalPosition({0.0f, 1.2f, 0.8f});
    sword->SetLocalEulerAngles({70.0f, 0.0f, 0.0f});
    const Material steel{.name = "Steel",
                         .color = {0.82f, 0.86f, 0.92f, 1.0f},
                         .metallic = 0.9f,
                         .smoothness = 0.85f};
    const Material grip{.name = "Grip", .color = {0.35f, 0.2f, 0.12f, 1.0f}, .smoothness = 0.3f};
    SceneObject* blade = SceneObject::Create("Blade", sword);
    blade->SetLocalPosition({0.0f, 1.0f, 0.0f});
    blade->AddComponent<MeshRenderer>(MakeMesh(Mesh::Box({0.22f, 1.8f, 0.05f})), steel);
    SceneObject* guard = SceneObject::Create("Guard", sword);
    guard->AddComponent<MeshRenderer>(MakeMesh(Mesh::Box({0.6f, 0.08f, 0.12f})), steel);
    SceneObject* hilt = SceneObject::Create("Hilt", sword);
    hilt->SetLocalPosition({0.0f, -0.3f, 0.0f});
    hilt->AddComponent<MeshRenderer>(MakeMesh(Mesh::Cylinder(0.05f, 0.5f, 12)), grip);
    return sword;
}

}  // namespace

void BuildRunStage(const Shell& shell) {
    constexpr float kTrackLength = 60.0f;
    SceneObject* track = SceneObject::Create("Track");
    track->SetPosition({0.0f, -0.25f, kTrackLength * 0.5f});
    track->AddComponent<MeshRenderer>(
        MakeMesh(Mesh::Box({4.0f, 0.5f, kTrackLength + 8.0f})),
        Material{.name = "Track", .color = {0.45f, 0.62f, 0.40f, 1.0f}, .smoothness = 0.2f});
    track->AddComponent<BoxCollider>()->SetSize({4.0f, 0.5f, kTrackLength + 8.0f});
    for (int i = 0; i < 12; ++i) {
        SceneObject* post = SceneObject::Create("Post" + std::to_string(i), track);
        post->SetLocalPosition({i % 2 == 0 ? -2.4f : 2.4f, 0.75f,
                                -kTrackLength * 0.5f + 5.0f * static_cast<float>(i / 2) * 2.0f});
        post->AddComponent<MeshRenderer>(
            MakeMesh(Mesh::Box({0.3f, 1.5f, 0.3f})),
            Material{.name = "Post", .color = {0.95f, 0.9f, 0.8f, 1.0f}});
    }

    SceneObject* player = shell.player.Get();
    shell.swordSpline->SetControlPoints(
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, kTrackLength * 0.5f}, {0.0f, 0.0f, kTrackLength}});
    shell.gameManager->sword = Sword(player);

    // The camera rides behind the player.
    SceneObject& camera = shell.mainCamera->Owner();
    camera.SetParent(player, false);
    camera.SetLocalPosition({0.0f, 4.0f, -5.5f});
    camera.SetLocalEulerAngles({25.0f, 0.0f, 0.0f});
}

}  // namespace content

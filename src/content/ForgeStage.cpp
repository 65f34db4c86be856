/*
 * Sets up a forge scene's board, the sword holder as a child of the player, and the main camera's
 * pose looking down at the board.
 */
#include "content/ForgeStage.h"

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace content {

void BuildForgeStage(const Shell& shell) {
    SceneObject* board = SceneObject::Create("Board");
    // Centred half its 0.5 thickness below zero, so the top face lies at y = 0; it spans x -1 to
    // 6.5 and z 0.4 to 13.5.
    board->SetPosition({2.75f, -0.25f, 6.95f});
    board->SetLayer(7);
    board->AddComponent<MeshRenderer>(
        MakeMesh(Mesh::Box({7.5f, 0.5f, 13.1f})),
        Material{.name = "Board", .color = {0.36f, 0.27f, 0.22f, 1.0f}, .smoothness = 0.2f});
    board->AddComponent<BoxCollider>()->SetSize({7.5f, 0.5f, 13.1f});

    // The sword waits beside the board; its follower stays idle in the forge.
    SceneObject* sword = SceneObject::Create("SwordHolder", shell.player.Get());
    sword->SetLocalPosition({-3.0f, 2.2f, 6.0f});
    shell.gameManager->sword = sword;

    shell.mainCamera->Owner().SetPosition({2.75f, 17.0f, -4.0f});
    shell.mainCamera->Owner().SetEulerAngles({55.0f, 0.0f, 0.0f});
}

}  // namespace content

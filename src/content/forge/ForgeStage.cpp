/*
 * Assembles the forge scene and hands its parts to one MergeController. BuildForgeStage creates
 * the controller first, since BuildBoard adds the spawn points straight to it, then copies in the
 * references returned by the sword and interface builders. The slot captions come after the sword
 * because they need its upgrades. The furnace, the room and the camera's placement are not wired
 * to the controller.
 */
#include "content/forge/ForgeStage.h"

#include <string>

#include "content/forge/ForgeMeshes.h"
#include "content/forge/ForgeParts.h"
#include "content/forge/ForgeRooms.h"
#include "content/forge/ScreenFollower.h"
#include "forge/MergeController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace content {

namespace {

// The altar's slab is put on layer 7 as well, by a plain number in BuildAltar, so the two must
// change together.
constexpr int kBoardLayer = 7;
// The board's surface: x from -1 to 6.5, z from 0.4 to 13.5, its top at y 0.
constexpr float kBoardMinX = -1.0f;
constexpr float kBoardMaxX = 6.5f;
constexpr float kBoardMinZ = 0.4f;
constexpr float kBoardMaxZ = 13.5f;

// The collider takes the same size as the mesh, so what is seen is what pieces hit. The position
// is in world space, whatever the parent.
SceneObject* Block(const std::string& name, SceneObject* parent, const Vector3& position,
                   const Vector3& size, const Material& material, int layer = 0) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->SetPosition(position);
    object->SetLayer(layer);
    object->AddComponent<MeshRenderer>(MakeMesh(Mesh::Box(size)), material);
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
}

SceneObject* BuildBoard(MergeController& board) {
    const Material wood{.name = "Board", .color = {0.55f, 0.38f, 0.24f, 1}, .smoothness = 0.3f};
    const Material rim{.name = "Rim", .color = {0.33f, 0.22f, 0.14f, 1}, .smoothness = 0.3f};
    const Material floor{.name = "Floor", .color = {0.24f, 0.25f, 0.3f, 1}, .smoothness = 0.1f};
    // The bounds give a width of 7.5, a depth of 13.1 and a middle at (2.75, 6.95). Surface, rims
    // and spawn points all derive from these, so the board can be resized through the constants.
    const float width = kBoardMaxX - kBoardMinX;
    const float depth = kBoardMaxZ - kBoardMinZ;
    const float midX = (kBoardMinX + kBoardMaxX) * 0.5f;
    const float midZ = (kBoardMinZ + kBoardMaxZ) * 0.5f;

    SceneObject* root = SceneObject::Create("Board");
    // Half a unit thick and centred at -0.25, so its top is at y 0. The floor's top is at -0.01,
    // just low enough that the two faces do not coincide where the floor runs under the board.
    Block("Surface", root, {midX, -0.25f, midZ}, {width, 0.5f, depth}, wood, kBoardLayer);
    // The floor, level with the board, carries the drag off the board without a jump.
    Block("Floor", root, {midX - 2.0f, -0.21f, midZ}, {90.0f, 0.4f, 90.0f}, floor, kBoardLayer);
    // With this value the rims are 1.2 tall and centred at y -0.15: they run from -0.75 to 0.45.
    const float h = 0.7f;
    // Being 0.3 thick and shifted out by 0.15, a rim has its inner face exactly on the board's
    // edge. The side rims are 0.6 longer than the board, which closes the corners beside the near
    // and far rims.
    Block("RimLeft", root, {kBoardMinX - 0.15f, h * 0.5f - 0.5f, midZ},
          {0.3f, h + 0.5f, depth + 0.6f}, rim);
    Block("RimRight", root, {kBoardMaxX + 0.15f, h * 0.5f - 0.5f, midZ},
          {0.3f, h + 0.5f, depth + 0.6f}, rim);
    Block("RimNear", root, {midX, h * 0.5f - 0.5f, kBoardMinZ - 0.15f}, {width, h + 0.5f, 0.3f},
          rim);
    Block("RimFar", root, {midX, h * 0.5f - 0.5f, kBoardMaxZ + 0.15f}, {width, h + 0.5f, 0.3f},
          rim);

    // Sixteen spawn points, four by four, a little above the wood.
    for (int i = 0; i < 16; ++i) {
        SceneObject* spawn = SceneObject::Create("Spawn" + std::to_string(i), root);
        // The remainder of i picks the column and the quotient the row: i 5 is column 1, row 1, at
        // about (1.81, 5.38). The fractions keep the grid centred, with 0.94 free at the left and
        // right and 1.83 at the near and far edges.
        const float x = kBoardMinX + width * (0.125f + 0.25f * static_cast<float>(i % 4));
        const float z = kBoardMinZ + depth * (0.14f + 0.24f * static_cast<float>(i / 4));
        spawn->SetPosition({x, 1.2f, z});
        board.spawnPositions.push_back(spawn);
    }
    return root;
}

// The furnace behind the board, glowing.
void BuildFurnace() {
    const Material brick{.name = "Brick", .color = {0.45f, 0.26f, 0.2f, 1}, .smoothness = 0.15f};
    const Material soot{.name = "Soot", .color = {0.12f, 0.1f, 0.1f, 1}, .smoothness = 0.1f};
    const Material fire{
        .name = "Fire", .color = {1.0f, 0.55f, 0.15f, 1}, .emission = {0.9f, 0.4f, 0.05f, 1}};
    SceneObject* furnace = SceneObject::Create("Furnace");
    furnace->SetPosition({2.75f, 0.0f, 17.0f});
    // Parts are placed relative to the furnace and get no collider.
    auto part = [furnace](const char* name, Vector3 at, Vector3 size, const Material& material) {
        SceneObject* o = SceneObject::Create(name, furnace);
        o->SetLocalPosition(at);
        o->AddComponent<MeshRenderer>(MakeMesh(Mesh::Box(size)), material);
    };
    part("Body", {0.0f, 1.1f, 0.0f}, {6.0f, 2.2f, 2.4f}, brick);
    // Mouth and fire each stand 0.05 to 0.1 further towards the camera than the part behind, at z
    // -1.3 and -1.35 against the body's -1.2; otherwise the body would hide them.
    part("Mouth", {0.0f, 1.0f, -1.1f}, {3.2f, 1.3f, 0.4f}, soot);
    part("Fire", {0.0f, 0.85f, -1.25f}, {2.6f, 0.8f, 0.2f}, fire);
    part("Chimney", {2.2f, 2.8f, 0.3f}, {1.2f, 1.4f, 1.2f}, brick);
    SceneObject* embers = SceneObject::Create("Embers", furnace);
    embers->SetLocalPosition({0.0f, 1.1f, -1.4f});
    auto* sparks = embers->AddComponent<ParticleEffect>();
    sparks->startColor = {1.0f, 0.6f, 0.2f, 1};
    sparks->burstCount = 12;
    sparks->startSpeed = 1.2f;
    sparks->spread = 0.4f;
    sparks->lifetime = 1.2f;
    // No reference to this effect is kept, so it has to start by itself.
    sparks->playOnAwake = true;
}

// The hand of the tutorial, pointing down at the board.
SceneObject* BuildTutorialHand() {
    SceneObject* hand = SceneObject::Create("HandTutorial");
    // The tilt, scale and offset sit on a child, so whoever moves the hand sets only the parent's
    // position. The mesh has its fingertip at the origin, so neither tilt nor scale shifts the tip
    // from 2.9 below the parent.
    SceneObject* model = SceneObject::Create("Model", hand);
    // Tilted towards the camera, so that it points down the screen, its fingertip just over the
    // piece it points at.
    model->SetLocalPosition({0.0f, -2.9f, 0.0f});
    model->SetLocalEulerAngles({60.0f, 0.0f, 0.0f});
    model->SetLocalScale(Vector3(1.5f));
    auto* renderer = model->AddComponent<MeshRenderer>(MakeMesh(forge::HandMesh()));
    renderer->materials = {
        Material{.name = "Skin", .color = {0.93f, 0.64f, 0.46f, 1}, .smoothness = 0.3f},
        Material{.name = "Cuff", .color = {0.25f, 0.45f, 0.95f, 1}, .smoothness = 0.4f}};
    hand->SetActive(false);
    return hand;
}

}  // namespace

// The shell must already hold its player, game manager and main camera: the sword builder and the
// last lines here use them without a check.
void BuildForgeStage(const Shell& shell, int build) {
    SceneObject* controllerObject = SceneObject::Create("MergeController");
    auto* board = controllerObject->AddComponent<MergeController>();
    BuildBoard(*board);
    board->gemTemplate = forge::OreTemplate();

    forge::SwordParts sword = forge::BuildSword(shell);
    board->upgrades = sword.upgrades;
    board->swords = sword.swords;
    board->confetties1 = sword.confetties1;
    board->confetties2 = sword.confetties2;
    board->upgradeField = sword.upgradeField;
    board->handTutorial = BuildTutorialHand();

    const forge::ForgeInterface face = forge::BuildForgeInterface(shell);
    board->buyButton = face.buyButton;
    board->buyText = face.buyText;
    board->buyCoin = face.buyCoin;
    board->evolveSlider = face.evolveSlider;
    board->levelUpText = face.levelUpText;
    // Under the raised sword's hilt: clear of the level number and of the tutorial's hints.
    auto* levelUpPlace = face.levelUpText->AddComponent<ScreenFollower>();
    // Follows the parent of the first sword model, not the model itself, so the place does not
    // hang on which model is shown. The list of swords must not be empty.
    levelUpPlace->target = sword.swords[0]->Parent();
    levelUpPlace->offset = {0.0f, 0.0f, -2.5f};
    board->text1 = face.text1;
    board->text2 = face.text2;
    board->text3 = face.text3;
    board->ButtonHands = face.ButtonHands;
    // The click handler holds a Ref and tests it, so a click that comes after the controller is
    // gone does nothing.
    Ref<MergeController> target(board);
    face.buyButton->onClick += [target] {
        if (target) target->AddOre();
    };
    forge::BuildSlotCaptions(shell, sword.upgrades);
    forge::BuildPointerHand(shell);
    BuildFurnace();
    BuildForgeRoom(build);

    // Board and sword together on a portrait screen.
    shell.mainCamera->Owner().SetPosition({0.6f, 20.5f, -6.0f});
    // Looking down at 56 degrees from a height of 20.5, the view's centre meets y 0 near z 7.8, a
    // little beyond the board's middle. The x of 0.6 is about halfway between the altar's left
    // edge and the board's right edge.
    shell.mainCamera->Owner().SetEulerAngles({56.0f, 0.0f, 0.0f});
}

}  // namespace content

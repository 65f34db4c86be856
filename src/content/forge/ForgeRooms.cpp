/*
 * Dresses the forge for one of three times of day, picked from the build number. BuildForgeRoom
 * looks up a pair of functions in a table: one returns the Environment for the scene's Lighting,
 * the other fills a fresh "Props" object. The prop functions place simple meshes through Prop, at
 * offsets from two corner points, with materials from Matte, Glowing or written out in place.
 * Props get a renderer but no collider, so they are only scenery.
 */
#include "content/forge/ForgeRooms.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Core.h"
#include "platform/render/Lighting.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace content {

namespace {

// The props stand behind the board, left and right of the furnace, where the camera sees floor.
constexpr Vector3 kLeftCorner{-3.2f, 0.0f, 15.6f};
constexpr Vector3 kRightCorner{6.9f, 0.0f, 15.0f};

// Position and angles are relative to the parent. A new mesh is made on every call, so even equal
// props, such as the two barrels, do not share one.
void Prop(const std::string& name, SceneObject* parent, const Mesh& mesh, const Vector3& at,
          const Vector3& euler, const Material& material) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->SetLocalPosition(at);
    object->SetLocalEulerAngles(euler);
    object->AddComponent<MeshRenderer>(MakeMesh(mesh), material);
}

Material Matte(const char* name, Color color) {
    return Material{.name = name, .color = color, .smoothness = 0.2f};
}

// The emission is the colour scaled by glow, with alpha put back to 1 so that the scaling does not
// reach it: the water, at 0.1, emits (0.03, 0.055, 0.08).
Material Glowing(const char* name, Color color, float glow) {
    return Material{.name = name,
                    .color = color,
                    .emission = Color(Vector3(color) * glow, 1.0f),
                    .smoothness = 0.9f};
}

void Morning(SceneObject* props) {
    const Material barrel = Matte("Barrel", {0.5f, 0.32f, 0.18f, 1});
    const Material hoop =
        Material{.name = "Hoop", .color = {0.3f, 0.3f, 0.32f, 1}, .metallic = 0.8f};
    const Material log = Matte("Log", {0.42f, 0.28f, 0.16f, 1});
    const Material water = Glowing("Water", {0.3f, 0.55f, 0.8f, 1}, 0.1f);
    for (int i = 0; i < 2; ++i) {
        // Raised by half its height of 1.6, a barrel stands on y 0. The step of 1.3 leaves 0.1
        // between two barrels of radius 0.6.
        const Vector3 at = kLeftCorner + Vector3(1.3f * static_cast<float>(i), 0.8f, 0.0f);
        Prop("Barrel" + std::to_string(i + 1), props, Mesh::Cylinder(0.6f, 1.6f, 16), at, {},
             barrel);
        // The hoop is 0.04 wider in radius than the barrel; at an equal radius the two surfaces
        // would coincide.
        Prop("Hoop" + std::to_string(i + 1), props, Mesh::Cylinder(0.64f, 0.14f, 16),
             at + Vector3(0.0f, 0.45f, 0.0f), {}, hoop);
    }
    for (int i = 0; i < 3; ++i) {
        // Logs 1 and 2 lie side by side at x -0.3 and 0.3; the third goes above the gap between
        // them. The turn of 90 degrees about X lays them along Z.
        const float row = i == 2 ? 0.55f : 0.0f;
        const float x = i == 2 ? 0.0f : (i == 0 ? -0.3f : 0.3f);
        Prop("Log" + std::to_string(i + 1), props, Mesh::Cylinder(0.28f, 2.2f, 10),
             kRightCorner + Vector3(x, 0.28f + row, 0.0f), {90.0f, 0.0f, 0.0f}, log);
    }
    Prop("Bucket", props, Mesh::Cylinder(0.4f, 0.6f, 14),
         kRightCorner + Vector3(-1.2f, 0.3f, -0.5f), {}, barrel);
    // The bucket is a closed cylinder ending at y 0.6, so the water is a thin disc centred there:
    // its top, at 0.625, shows above the bucket.
    Prop("BucketWater", props, Mesh::Cylinder(0.34f, 0.05f, 14),
         kRightCorner + Vector3(-1.2f, 0.6f, -0.5f), {}, water);
}

void Dusk(SceneObject* props) {
    const Material iron = Material{
        .name = "Anvil", .color = {0.26f, 0.27f, 0.3f, 1}, .metallic = 0.9f, .smoothness = 0.6f};
    const Material wood = Matte("Rack", {0.45f, 0.3f, 0.18f, 1});
    const Material blade = Material{.name = "RackBlade",
                                    .color = {0.75f, 0.78f, 0.84f, 1},
                                    .metallic = 0.9f,
                                    .smoothness = 0.8f};
    const Material stone = Matte("Grindstone", {0.55f, 0.52f, 0.48f, 1});
    Prop("AnvilFoot", props, Mesh::Box({0.9f, 0.8f, 0.7f}), kLeftCorner + Vector3(0.5f, 0.4f, 0),
         {}, iron);
    // Spans y 0.775 to 1.225, sinking 0.025 into the foot, which ends at 0.8, so no gap shows.
    Prop("AnvilTop", props, Mesh::Box({1.8f, 0.45f, 0.8f}), kLeftCorner + Vector3(0.5f, 1.0f, 0),
         {}, iron);
    // Turned on its side to lie along X, with its inner end inside the anvil top, which ends at
    // 1.4 from the corner.
    Prop("AnvilHorn", props, Mesh::Gem(0.3f, 0.9f, 6), kLeftCorner + Vector3(1.65f, 1.05f, 0),
         {0.0f, 0.0f, -90.0f}, iron);
    Prop("RackBeam", props, Mesh::Box({2.6f, 0.2f, 0.3f}), kRightCorner + Vector3(0.0f, 2.2f, 0.6f),
         {}, wood);
    // Runs for -1 and 1 only. The posts' outer faces, at 1.3 from the middle, line up with the
    // ends of the 2.6 wide beam.
    for (int side = -1; side <= 1; side += 2) {
        Prop(side < 0 ? "RackPostL" : "RackPostR", props, Mesh::Box({0.2f, 2.4f, 0.3f}),
             kRightCorner + Vector3(side * 1.2f, 1.2f, 0.6f), {}, wood);
    }
    for (int i = 0; i < 3; ++i) {
        const float x = -0.7f + 0.7f * static_cast<float>(i);
        // Blades at -0.7, 0 and 0.7 reach up to y 2.1, the underside of the beam, and stand just
        // in front of it.
        Prop("RackSword" + std::to_string(i + 1), props, Mesh::Box({0.16f, 1.9f, 0.06f}),
             kRightCorner + Vector3(x, 1.15f, 0.4f), {}, blade);
    }
    Prop("Grindstone", props, Mesh::Cylinder(0.7f, 0.25f, 20),
         kRightCorner + Vector3(-1.6f, 0.7f, -0.5f), {0.0f, 0.0f, 90.0f}, stone);
}

void Night(SceneObject* props) {
    const std::array<Color, 3> kCrystals{Color{0.45f, 0.85f, 1.0f, 1}, Color{0.75f, 0.5f, 1.0f, 1},
                                         Color{0.4f, 1.0f, 0.8f, 1}};
    const std::array<Vector3, 4> kCluster{Vector3(0.0f, 0.0f, 0.0f), Vector3(0.8f, 0.0f, 0.3f),
                                          Vector3(-0.6f, 0.0f, 0.4f), Vector3(0.4f, 0.0f, -0.6f)};
    for (std::size_t i = 0; i < kCluster.size(); ++i) {
        // Heights fall from 1.6 to 0.7 over the four crystals, and half the height is added to y
        // below to keep each foot near the floor. There are three colours, so the fourth crystal
        // takes the first again.
        const float height = 1.6f - 0.3f * static_cast<float>(i);
        Prop("Crystal" + std::to_string(i + 1), props, Mesh::Gem(0.35f, height, 6),
             kLeftCorner + kCluster[i] + Vector3(0.4f, height * 0.5f, 0.0f),
             {0.0f, 25.0f * static_cast<float>(i), -12.0f + 10.0f * static_cast<float>(i)},
             Glowing("Crystal", kCrystals[i % kCrystals.size()], 0.6f));
    }
    const Material pole = Matte("Pole", {0.2f, 0.16f, 0.14f, 1});
    const std::array<Color, 2> kBanners{Color{0.55f, 0.12f, 0.2f, 1}, Color{0.15f, 0.2f, 0.55f, 1}};
    for (int i = 0; i < 2; ++i) {
        // The poles stand 1.6 apart. Each banner is centred 0.5 to the right of its pole, so that
        // its left edge, at 0.05, meets the pole's side at 0.06.
        const Vector3 at = kRightCorner + Vector3(-0.8f + 1.6f * static_cast<float>(i), 0.0f, 0.4f);
        Prop("BannerPole" + std::to_string(i + 1), props, Mesh::Box({0.12f, 3.4f, 0.12f}),
             at + Vector3(0.0f, 1.7f, 0.0f), {}, pole);
        Prop("Banner" + std::to_string(i + 1), props, Mesh::Box({0.9f, 1.6f, 0.05f}),
             at + Vector3(0.5f, 2.4f, 0.0f), {}, Matte("Banner", kBanners[i]));
    }
    const Material lantern = Glowing("Lantern", {1.0f, 0.8f, 0.4f, 1}, 0.9f);
    Prop("LanternL", props, Mesh::Sphere(0.3f, 12, 8), kLeftCorner + Vector3(-1.0f, 0.3f, -1.2f),
         {}, lantern);
    Prop("LanternR", props, Mesh::Sphere(0.3f, 12, 8), kRightCorner + Vector3(-1.4f, 0.3f, -0.5f),
         {}, lantern);
}

Environment MorningLight() {
    return Environment{};
}

Environment DuskLight() {
    Environment dusk;
    // The sideways part outweighs the drop, so the light comes in low, at about 35 degrees; the
    // night's comes in at about 57.
    dusk.light.direction = {-0.8f, -0.6f, 0.35f};
    dusk.light.color = {1.0f, 0.74f, 0.5f, 1.0f};
    dusk.light.intensity = 0.95f;
    dusk.ambientLight = {0.46f, 0.38f, 0.4f, 1.0f};
    dusk.backgroundColor = {0.96f, 0.64f, 0.46f, 1.0f};
    dusk.skyColor = {0.42f, 0.3f, 0.56f, 1.0f};
    return dusk;
}

Environment NightLight() {
    Environment night;
    night.light.direction = {0.4f, -1.0f, 0.5f};
    night.light.color = {0.68f, 0.75f, 1.0f, 1.0f};
    night.light.intensity = 0.9f;
    night.ambientLight = {0.36f, 0.38f, 0.56f, 1.0f};
    night.backgroundColor = {0.18f, 0.2f, 0.38f, 1.0f};
    night.skyColor = {0.05f, 0.06f, 0.17f, 1.0f};
    night.fogDensity = 0.015f;
    return night;
}

}  // namespace

// Pairs light and props in one entry, so a room cannot get the light of another. A further room
// needs a larger array and a higher upper bound in the clamp.
void BuildForgeRoom(int build) {
    struct Room {
        Environment (*light)();
        void (*props)(SceneObject*);
    };
    static const std::array<Room, 3> kRooms{
        {{MorningLight, Morning}, {DuskLight, Dusk}, {NightLight, Night}}};
    // Builds 2, 4 and 6 give entries 0, 1 and 2. An odd build shares the entry of the even one
    // before it, and the clamp keeps others in range: 0 gives -1 and so entry 0, 8 gives 3 and so
    // entry 2.
    const Room& room = kRooms[static_cast<std::size_t>(std::clamp(build / 2 - 1, 0, 2))];
    SceneObject::Create("Lighting")->AddComponent<Lighting>()->environment = room.light();
    room.props(SceneObject::Create("Props"));
}

}  // namespace content

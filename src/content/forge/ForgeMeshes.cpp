/*
 * Builds the forge's models in code from primitive shapes: the ten ore looks, an arrow and a hand.
 * OreLookOf serves ores from a table filled on its first call, where each grade gets its shape, is
 * scaled and centred, and is then paired with a material and a sparkle colour. The arrow and the
 * hand are built afresh on each call and come back as bare meshes.
 */
#include "content/forge/ForgeMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/kit/ModelKit.h"

using namespace platform;

namespace content::forge {

namespace {

// Moves the mesh so that its bounds are centred on the origin; returns their size.
Vector3 Centre(Mesh& mesh) {
    // The bounds start inside out, so the first vertex replaces both. A mesh without vertices
    // would keep them and give a size of -2e9 on each axis.
    Vector3 lo(1e9f), hi(-1e9f);
    for (const Vector3& v : mesh.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    const Vector3 mid = (lo + hi) * 0.5f;
    for (Vector3& v : mesh.vertices)
        v -= mid;
    return hi - lo;
}

// Clusters are overlapping pieces set off from the origin, so the result is not centred;
// BuildOreLook does that afterwards. Grade 10 takes the default branch.
Mesh OreShape(int grade) {
    Mesh m;
    switch (grade) {
        case 1:
            m = Mesh::Gem(0.21f, 0.24f, 5);
            break;
        case 2:
            m.Append(Mesh::Box({0.55f, 0.36f, 0.48f}), Place({0, 0, 0}, {0, 20, 8}));
            m.Append(Mesh::Box({0.34f, 0.3f, 0.3f}), Place({0.12f, 0.2f, 0.05f}, {25, 40, 0}));
            break;
        case 3:
            m.Append(Mesh::Box({0.62f, 0.42f, 0.5f}), Place({0, 0, 0}, {0, -15, 0}));
            m.Append(Mesh::Box({0.42f, 0.42f, 0.42f}), Place({-0.1f, 0.22f, 0.02f}, {45, 30, 20}));
            m.Append(Mesh::Box({0.26f, 0.26f, 0.26f}), Place({0.24f, 0.18f, -0.1f}, {30, 10, 45}));
            break;
        case 4:
            m = Mesh::Gem(0.42f, 0.58f, 6);
            break;
        case 5:
            m.Append(Mesh::Sphere(0.42f, 9, 6), Place({0, 0, 0}, {0, 0, 0}, {1.0f, 0.72f, 0.9f}));
            m.Append(Mesh::Sphere(0.22f, 7, 5), Place({0.25f, 0.12f, 0.1f}));
            break;
        case 6:
            m.Append(Mesh::Gem(0.3f, 1.0f, 6), Place({0, 0, 0}, {0, 0, 8}));
            m.Append(Mesh::Gem(0.2f, 0.7f, 6), Place({0.3f, -0.1f, 0.05f}, {0, 30, -28}));
            break;
        case 7:
            m = Mesh::Gem(0.5f, 0.72f, 8);
            break;
        case 8:
            m = Mesh::Gem(0.54f, 0.8f, 12);
            break;
        case 9:
            m.Append(Mesh::Gem(0.24f, 1.1f, 6), Place({0, 0.1f, 0}, {0, 0, 0}));
            m.Append(Mesh::Gem(0.2f, 0.85f, 6), Place({0.28f, 0, 0.05f}, {0, 0, -32}));
            m.Append(Mesh::Gem(0.2f, 0.85f, 6), Place({-0.28f, 0, -0.05f}, {0, 0, 32}));
            m.Append(Mesh::Gem(0.17f, 0.7f, 6), Place({0, 0, 0.28f}, {30, 0, 0}));
            break;
        default:
            m = Mesh::Gem(0.62f, 0.95f, 16);
            break;
    }
    return m;
}

// Needs g from 1 to 10, since both tables are read at g - 1 without a check. Their entries share
// one order, so grade 5 takes the fifth of each, Gold and its yellow sparkle.
OreLook BuildOreLook(int g) {
    static const std::array<Material, 10> kMaterials{
        Surface("Pebble", {0.56f, 0.52f, 0.48f, 1}, 0.0f, 0.15f),
        Surface("Copper", {0.80f, 0.45f, 0.25f, 1}, 0.6f, 0.45f),
        Surface("Iron", {0.36f, 0.38f, 0.42f, 1}, 0.7f, 0.35f),
        Surface("Silver", {0.86f, 0.88f, 0.92f, 1}, 0.9f, 0.8f),
        Surface("Gold", {1.0f, 0.76f, 0.2f, 1}, 1.0f, 0.85f, {0.16f, 0.1f, 0.0f, 1}),
        Surface("Emerald", {0.2f, 0.85f, 0.4f, 1}, 0.3f, 0.9f, {0.02f, 0.14f, 0.05f, 1}),
        Surface("Sapphire", {0.2f, 0.42f, 1.0f, 1}, 0.3f, 0.9f, {0.03f, 0.07f, 0.22f, 1}),
        Surface("Ruby", {0.95f, 0.12f, 0.22f, 1}, 0.3f, 0.9f, {0.25f, 0.02f, 0.05f, 1}),
        Surface("Amethyst", {0.68f, 0.35f, 1.0f, 1}, 0.3f, 0.9f, {0.16f, 0.06f, 0.28f, 1}),
        Surface("Diamond", {0.85f, 0.97f, 1.0f, 1}, 0.5f, 1.0f, {0.3f, 0.42f, 0.5f, 1}),
    };
    static const std::array<Color, 10> kSparkles{
        Color{0.85f, 0.82f, 0.75f, 1}, Color{1.0f, 0.6f, 0.3f, 1},  Color{0.7f, 0.75f, 0.85f, 1},
        Color{0.95f, 0.97f, 1.0f, 1},  Color{1.0f, 0.85f, 0.3f, 1}, Color{0.4f, 1.0f, 0.55f, 1},
        Color{0.45f, 0.65f, 1.0f, 1},  Color{1.0f, 0.35f, 0.4f, 1}, Color{0.8f, 0.55f, 1.0f, 1},
        Color{0.9f, 1.0f, 1.0f, 1},
    };
    Mesh mesh = OreShape(g);
    // Scaled before Centre measures it, so look.size is the size of the final mesh. Centre must
    // also come before the move into MakeMesh.
    for (Vector3& v : mesh.vertices)
        v *= 1.35f;
    OreLook look;
    look.size = Centre(mesh);
    look.mesh = MakeMesh(std::move(mesh));
    look.material = kMaterials[g - 1];
    look.sparkle = kSparkles[g - 1];
    return look;
}

}  // namespace

// Built once: a restored board copies ten models for each of its pieces.
OreLook OreLookOf(int grade) {
    static const std::array<OreLook, 10> kLooks = [] {
        std::array<OreLook, 10> looks;
        for (int g = 1; g <= 10; ++g)
            looks[static_cast<std::size_t>(g - 1)] = BuildOreLook(g);
        return looks;
    }();
    // Clamped before the subtraction, so the index never goes negative: grade 0 gives the first
    // look and grade 11 the tenth.
    return kLooks[static_cast<std::size_t>(std::clamp(grade, 1, 10) - 1)];
}

Mesh ArrowMesh(float length, float width) {
    Mesh mesh;
    // The arrow starts at z = 0 and points along +Z. With length 3 and width 1 the head is 1.1,
    // the shaft ends at 2.45 and the head's centre lies at 2.23; half its diagonal, about 0.78,
    // brings the tip to about 3. The length must exceed 0.55 times the width, or the shaft's size
    // turns negative.
    const float head = width * 1.1f;
    mesh.Append(Mesh::Box({width * 0.45f, 0.08f, length - head * 0.5f}),
                Place({0, 0, (length - head * 0.5f) * 0.5f}));
    // A square turned by 45 degrees, half of it past the shaft: the head.
    mesh.Append(Mesh::Box({head, 0.1f, head}), Place({0, 0, length - head * 0.7f}, {0, 45, 0}));
    return mesh;
}

// The hand points down: the straight finger ends near the origin, with the palm and cuff above it,
// so placing the mesh places the fingertip.
Mesh HandMesh() {
    Mesh mesh;
    mesh.Append(Mesh::Capsule(0.11f, 0.95f, 12), Place({0, 0.47f, 0}));
    mesh.Append(Mesh::Box({0.6f, 0.55f, 0.26f}), Place({0.14f, 1.1f, 0.02f}));
    for (int i = 0; i < 3; ++i) {
        // The three bent fingers sit at x = 0.23, 0.38 and 0.53, beside the straight one at 0; the
        // thumb goes on the other side.
        const float x = 0.08f + 0.15f * static_cast<float>(i + 1);
        mesh.Append(Mesh::Capsule(0.1f, 0.42f, 10), Place({x, 0.82f, 0.1f}, {70, 0, 0}));
    }
    mesh.Append(Mesh::Capsule(0.1f, 0.5f, 10), Place({-0.22f, 0.98f, 0.08f}, {0, 0, -40}));
    Mesh cuff = Mesh::Cylinder(0.34f, 0.32f, 16);
    // Flattened to 0.6 in depth, nearer the thin palm than a round cuff.
    mesh.Append(cuff, Place({0.14f, 1.5f, 0.02f}, {0, 0, 0}, {1.0f, 1.0f, 0.6f}), true);
    return mesh;
}

}  // namespace content::forge

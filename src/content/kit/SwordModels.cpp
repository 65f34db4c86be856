#include "content/kit/SwordModels.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/kit/ModelKit.h"
#include "platform/render/SkinnedMesh.h"

using namespace platform;

namespace content {

namespace {

// A flat facet with its own vertices, turned to face `outward`.
void Facet(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, const Vector3& outward) {
    Vector3 n = glm::normalize(glm::cross(b - a, c - a));
    if (glm::dot(n, outward) < 0.0f) {
        std::swap(b, c);
        n = -n;
    }
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vector3& p : {a, b, c}) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(n);
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// Matte wood and stone, then metals that shine more and more, then gems that glow.
const std::array<SwordRung, kSwordModelCount> kLadder{{
    {"Wood", {0.46f, 0.28f, 0.15f}, {0.32f, 0.2f, 0.1f}, 0.0f, 0.2f, {1.0f, 1.0f, 1.0f}, 0.0f},
    {"Stone", {0.5f, 0.5f, 0.5f}, {0.36f, 0.35f, 0.34f}, 0.05f, 0.3f, {0.8f, 0.85f, 1.0f}, 0.03f},
    {"Bronze", {0.95f, 0.55f, 0.2f}, {0.55f, 0.3f, 0.12f}, 0.7f, 0.6f, {1.0f, 0.55f, 0.2f}, 0.06f},
    {"Iron", {0.64f, 0.68f, 0.76f}, {0.3f, 0.3f, 0.34f}, 0.8f, 0.65f, {0.7f, 0.8f, 1.0f}, 0.09f},
    {"Steel", {0.84f, 0.89f, 0.96f}, {0.36f, 0.44f, 0.6f}, 0.9f, 0.8f, {0.7f, 0.85f, 1.0f}, 0.13f},
    {"Silver", {0.96f, 0.97f, 1.0f}, {0.25f, 0.4f, 0.92f}, 0.95f, 0.9f, {0.85f, 0.9f, 1.0f}, 0.19f},
    {"Gold", {1.0f, 0.8f, 0.26f}, {0.82f, 0.14f, 0.18f}, 1.0f, 0.9f, {1.0f, 0.75f, 0.2f}, 0.3f},
    {"Crystal", {0.5f, 0.9f, 1.0f}, {0.9f, 0.95f, 1.0f}, 0.3f, 1.0f, {0.3f, 0.85f, 1.0f}, 0.38f},
    {"Flame", {0.92f, 0.12f, 0.05f}, {1.0f, 0.8f, 0.3f}, 0.3f, 0.9f, {1.0f, 0.22f, 0.03f}, 0.85f},
}};

}  // namespace

const SwordRung& SwordRungOf(int band) {
    return kLadder[static_cast<std::size_t>(std::clamp(band, 0, kSwordModelCount - 1))];
}

SwordLook SwordLookOf(int band) {
    const int b = std::clamp(band, 0, kSwordModelCount - 1);
    const SwordRung& rung = SwordRungOf(b);
    const Color glow(rung.glowTint * rung.glow, 1.0f);
    const float length = 6.6f + 0.3f * static_cast<float>(b);
    const float width = 0.55f + 0.06f * static_cast<float>(b);
    const float thick = 0.14f + 0.01f * static_cast<float>(b);

    // Blade: a diamond cross-section narrowing towards a pointed tip.
    Mesh blade;
    const float shoulder = length * 0.84f;
    const std::array<Vector3, 4> base{Vector3(width * 0.5f, 0, 0), Vector3(0, 0, thick * 0.5f),
                                      Vector3(-width * 0.5f, 0, 0), Vector3(0, 0, -thick * 0.5f)};
    const Vector3 tip(0.0f, length, 0.0f);
    for (int i = 0; i < 4; ++i) {
        const Vector3 a = base[i];
        const Vector3 c = base[(i + 1) % 4];
        const Vector3 a2 = Vector3(a.x * 0.82f, shoulder, a.z * 0.9f);
        const Vector3 c2 = Vector3(c.x * 0.82f, shoulder, c.z * 0.9f);
        const Vector3 out = glm::normalize(Vector3(a.x + c.x, 0.0f, a.z + c.z));
        Facet(blade, a, c, c2, out);
        Facet(blade, a, c2, a2, out);
        Facet(blade, a2, c2, tip, out + Vector3(0, 0.3f, 0));
    }
    Facet(blade, base[0], base[1], base[2], {0, -1, 0});
    Facet(blade, base[0], base[2], base[3], {0, -1, 0});

    Mesh mesh;
    mesh.Append(blade);
    Mesh guard;
    const float guardWidth = 1.5f + 0.12f * static_cast<float>(b);
    guard.Append(Mesh::Box({guardWidth, 0.2f, 0.32f}), Place({0, -0.12f, 0}));
    if (b >= 3) {
        guard.Append(Mesh::Box({0.22f, 0.42f, 0.34f}),
                     Place({guardWidth * 0.5f, -0.05f, 0}, {0, 0, -20}));
        guard.Append(Mesh::Box({0.22f, 0.42f, 0.34f}),
                     Place({-guardWidth * 0.5f, -0.05f, 0}, {0, 0, 20}));
    }
    mesh.Append(guard, Matrix4(1.0f), true);
    mesh.Append(Mesh::Cylinder(0.11f, 1.2f, 12), Place({0, -0.82f, 0}), true);
    Mesh pommel = b >= 5 ? Mesh::Gem(0.24f, 0.4f, 8) : Mesh::Sphere(0.2f, 12, 8);
    mesh.Append(pommel, Place({0, -1.55f, 0}), true);

    // Only the blade stretches: every vertex above the guard.
    std::vector<Vector3> longer(mesh.vertices.size(), Vector3(0.0f));
    std::vector<Vector3> wider(mesh.vertices.size(), Vector3(0.0f));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3& v = mesh.vertices[i];
        if (v.y < 1e-4f) continue;
        longer[i] = Vector3(0.0f, v.y * 0.45f, 0.0f);
        wider[i] = Vector3(v.x * 0.75f, 0.0f, v.z * 0.3f);
    }
    mesh.AddBlendShape("Length", std::move(longer));
    mesh.AddBlendShape("Width", std::move(wider));

    SwordLook look;
    look.bladeLength = length;
    look.mesh = MakeMesh(std::move(mesh));
    look.materials = {
        Surface(rung.name, Color(rung.blade, 1.0f), rung.metallic, rung.smoothness, glow),
        Surface("Guard", Color(rung.guard, 1.0f), std::min(1.0f, rung.metallic + 0.2f), 0.6f),
        Surface("Grip", {0.3f, 0.18f, 0.12f, 1}, 0.0f, 0.2f),
        Surface("Pommel", Color(b >= 5 ? rung.blade : rung.guard, 1.0f), 0.6f, 0.8f, glow),
    };
    return look;
}

std::vector<Ref<SceneObject>> BuildSwordModels(SceneObject* holder) {
    std::vector<Ref<SceneObject>> swords;
    for (int band = 0; band < kSwordModelCount; ++band) {
        const SwordLook look = SwordLookOf(band);
        SceneObject* sword = SceneObject::Create("Sword" + std::to_string(band), holder);
        auto* mesh = sword->AddComponent<SkinnedMesh>(look.mesh);
        mesh->materials = look.materials;
        sword->SetActive(false);
        swords.emplace_back(sword);
    }
    return swords;
}

}  // namespace content

#include <algorithm>
#include <cmath>
#include <string>

#include "content/run/RunParts.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "run/BackGroundManager.h"

using namespace platform;

namespace content::run {

namespace {

constexpr float kHalfWidth = 2.6f;
constexpr float kDepth = 0.8f;
// Road laid behind the start, so a tall screen sees the road run out of the bottom edge rather
// than end in the sky under the sword.
constexpr float kLeadIn = 16.0f;

Vector3 RightOf(const Vector3& ahead) {
    return glm::normalize(glm::cross(Vector3(0, 1, 0), ahead));
}

float YawOf(const Vector3& ahead) {
    return glm::degrees(std::atan2(ahead.x, ahead.z));
}

void Quad(Mesh& mesh, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
          const Vector3& normal) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vector3& p : {a, b, c, d}) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(normal);
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A point of the road: on the spline, or straight back from its start for the lead-in.
Vector3 RoadPoint(const Spline& track, float d) {
    return d >= 0.0f ? track.PointAt(d) : track.PointAt(0.0f) + track.DirectionAt(0.0f) * d;
}

// The road from `from` to `to` along the spline as one strip with its two side walls; every other
// band a shade darker, so the motion reads.
SceneObject* BuildRoad(const char* name, const Spline& track, float from, float to) {
    Mesh light;
    Mesh dark;
    const int steps = static_cast<int>(std::ceil((to - from) / 2.0f));
    for (int i = 0; i < steps; ++i) {
        const float d0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const float d1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps);
        const Vector3 p0 = RoadPoint(track, d0);
        const Vector3 p1 = RoadPoint(track, d1);
        const Vector3 r0 = RightOf(track.DirectionAt(std::max(d0, 0.0f))) * kHalfWidth;
        const Vector3 r1 = RightOf(track.DirectionAt(std::max(d1, 0.0f))) * kHalfWidth;
        const Vector3 down(0.0f, -kDepth, 0.0f);
        Mesh& band = i % 2 == 0 ? light : dark;
        Quad(band, p0 - r0, p1 - r1, p1 + r1, p0 + r0, {0, 1, 0});
        Quad(dark, p0 + r0, p1 + r1, p1 + r1 + down, p0 + r0 + down, glm::normalize(r0));
        Quad(dark, p1 - r1, p0 - r0, p0 - r0 + down, p1 - r1 + down, -glm::normalize(r0));
    }
    Mesh path;
    path.Append(light);
    path.Append(dark, Matrix4(1.0f), true);
    SceneObject* object = SceneObject::Create(name);
    auto* renderer = object->AddComponent<MeshRenderer>(MakeMesh(std::move(path)));
    renderer->materials = {
        Material{.name = "Path", .color = {0.78f, 0.7f, 0.55f, 1}, .smoothness = 0.15f},
        Material{.name = "PathEdge", .color = {0.58f, 0.5f, 0.4f, 1}, .smoothness = 0.15f}};
    return object;
}

void BuildPath(const Spline& track) {
    SceneObject* object = BuildRoad("Track", track, 0.0f, track.Length());
    BuildRoad("RoadBehind", track, -kLeadIn, 0.0f);

    // The ground a fallen sword lands on.
    for (float d = 0.0f; d < track.Length(); d += 8.0f) {
        SceneObject* ground = SceneObject::Create("Ground", object);
        OnLayer(*ground, "Ground");
        ground->SetPosition(track.PointAt(d) - Vector3(0.0f, 0.25f, 0.0f));
        ground->SetEulerAngles({0.0f, YawOf(track.DirectionAt(d)), 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({kHalfWidth * 2.0f, 0.5f, 8.6f});
    }
}

void BuildBackground(const std::vector<Vector2>& pieces) {
    SceneObject* holder = SceneObject::Create("Background");
    auto* manager = holder->AddComponent<BackGroundManager>();
    const MeshRef pillar = MakeMesh(Mesh::Box({1.0f, 2.0f, 1.0f}));
    const Material stone{.name = "Pillar", .color = {0.55f, 0.58f, 0.66f, 1}, .smoothness = 0.2f};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SceneObject* piece = SceneObject::Create("Piece" + std::to_string(i), holder);
        piece->SetLocalPosition({pieces[i].x, 0.0f, pieces[i].y});
        piece->AddComponent<MeshRenderer>(pillar, stone);
        manager->backGrounds.emplace_back(piece);
    }
}

}  // namespace

void BuildTrack(const RunLayout& layout, const Spline& track) {
    BuildPath(track);
    BuildBackground(layout.background);
}

}  // namespace content::run

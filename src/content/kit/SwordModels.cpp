/*
 * Builds the nine swords from two tables indexed by band: kLadder gives colours and surface,
 * kForms gives shape. SwordLookOf joins blade, guard, grip and pommel into one mesh, in the same
 * order as its list of materials, and gives the blade alone two blend shapes. BuildSwordModels
 * then makes one inactive object per band from these looks. The blade's foot lies at y = 0, with
 * the blade above it and the grip and pommel below. A new band needs a row in both tables and a
 * larger kSwordModelCount.
 */
#include "content/kit/SwordModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/kit/ModelKit.h"
#include "platform/render/SkinnedMesh.h"

using namespace platform;

namespace content {

namespace {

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

// Each value picks a set of parts in GuardOf, whose switch has no default: a value without a case
// there would give an empty guard.
enum class Guard { Bar, Block, Crescent, Cross, LongCross, Ring, Wings, Spikes, Horns };
enum class Pommel { Ball, Rock, Disc, Gem, Shard };

// What a rung's sword is shaped like, so that no two read alike even in grey: the blade's half
// width along it, from the guard (0) to the tip (1, where it ends), its thickness, ripples along
// its edges, and the guard and pommel it wears.
struct SwordForm {
    // Points of (place along the blade, half width). Places must rise from 0 to exactly 1, since
    // Rippled searches for a point at or past each sample, up to 1 itself.
    std::vector<Vector2> edge;
    // The full thickness at the guard, before the band's scale; Blade thins it towards the tip.
    float thickness;
    // How many whole sine waves run along the blade; 0 leaves the edge as the table has it.
    int ripples;
    Guard guard;
    Pommel pommel;
};

// A training blade of wood with a blunt end; a jagged slab of hewn stone, heavier towards its end;
// a leaf of bronze; an iron blade waisted between a broad foot and a broad point; a long tapering
// steel blade; a silver needle off a short broad foot; a golden blade flaring at its shoulders; a
// shard of crystal; a rippling blade of flame.
const std::array<SwordForm, kSwordModelCount> kForms{{
    {{{0.0f, 0.27f}, {0.82f, 0.27f}, {0.9f, 0.24f}, {0.95f, 0.18f}, {0.985f, 0.1f}, {1.0f, 0.0f}},
     0.24f,
     0,
     Guard::Bar,
     Pommel::Ball},
    {{{0.0f, 0.26f},
      {0.12f, 0.33f},
      {0.22f, 0.28f},
      {0.36f, 0.4f},
      {0.5f, 0.34f},
      {0.64f, 0.47f},
      {0.78f, 0.41f},
      {0.9f, 0.52f},
      {1.0f, 0.0f}},
     0.3f,
     0,
     Guard::Block,
     Pommel::Rock},
    {{{0.0f, 0.2f},
      {0.2f, 0.26f},
      {0.45f, 0.36f},
      {0.62f, 0.4f},
      {0.78f, 0.33f},
      {0.9f, 0.2f},
      {1.0f, 0.0f}},
     0.16f,
     0,
     Guard::Crescent,
     Pommel::Disc},
    {{{0.0f, 0.36f}, {0.4f, 0.24f}, {0.78f, 0.36f}, {0.9f, 0.3f}, {1.0f, 0.0f}},
     0.18f,
     0,
     Guard::Cross,
     Pommel::Ball},
    {{{0.0f, 0.3f}, {0.3f, 0.27f}, {0.7f, 0.2f}, {0.92f, 0.1f}, {1.0f, 0.0f}},
     0.15f,
     0,
     Guard::LongCross,
     Pommel::Disc},
    {{{0.0f, 0.19f}, {0.12f, 0.19f}, {0.17f, 0.08f}, {0.94f, 0.06f}, {1.0f, 0.0f}},
     0.12f,
     0,
     Guard::Ring,
     Pommel::Gem},
    {{{0.0f, 0.52f}, {0.08f, 0.34f}, {0.55f, 0.41f}, {0.8f, 0.36f}, {0.92f, 0.22f}, {1.0f, 0.0f}},
     0.2f,
     0,
     Guard::Wings,
     Pommel::Gem},
    {{{0.0f, 0.2f},
      {0.18f, 0.43f},
      {0.32f, 0.26f},
      {0.52f, 0.47f},
      {0.66f, 0.29f},
      {0.82f, 0.39f},
      {0.92f, 0.16f},
      {1.0f, 0.0f}},
     0.22f,
     0,
     Guard::Spikes,
     Pommel::Shard},
    {{{0.0f, 0.36f}, {0.8f, 0.3f}, {1.0f, 0.0f}}, 0.17f, 3, Guard::Horns, Pommel::Gem},
}};

// A flat facet with its own vertices, turned to face `outward`.
void Facet(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, const Vector3& outward) {
    // The corners must span an area, as a zero cross product has no direction to normalise.
    Vector3 n = glm::normalize(glm::cross(b - a, c - a));
    // Only the sign of the dot product counts, so `outward` may be rough and of any length, and
    // callers may give the corners in either order. Swapping two corners reverses the winding,
    // which keeps it in step with the negated normal.
    if (glm::dot(n, outward) < 0.0f) {
        std::swap(b, c);
        n = -n;
    }
    // Taken before the vertices are added, so the three indices point at this facet's own corners.
    // Sharing none with its neighbours keeps the facet's shading flat.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vector3& p : {a, b, c}) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(n);
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// The edge with its ripples: each ripple swells and pinches the width, fading out near the guard
// and the tip.
std::vector<Vector2> Rippled(const SwordForm& form) {
    // A rippled edge is sampled anew at 41 even steps, because the few points of the table could
    // not carry the waves.
    if (form.ripples == 0) return form.edge;
    constexpr int kSamples = 40;
    std::vector<Vector2> edge;
    for (int i = 0; i <= kSamples; ++i) {
        const float t = static_cast<float>(i) / kSamples;
        auto next = std::find_if(form.edge.begin(), form.edge.end(),
                                 [t](const Vector2& p) { return p.x >= t; });
        // At t = 0 the first point itself is found; stepping on one gives the segment a point
        // before it.
        if (next == form.edge.begin()) ++next;
        const Vector2 a = *(next - 1);
        const Vector2 b = *next;
        // The floor on the divisor avoids a division by zero if two points share a place.
        const float width = glm::mix(a.y, b.y, (t - a.x) / std::max(b.x - a.x, 1e-6f));
        // Full strength from t = 0.125 to 0.775, and nothing at the guard or from 0.9 on, so the
        // foot and the point keep the table's widths.
        const float fade = std::clamp(std::min(t, 0.9f - t) * 8.0f, 0.0f, 1.0f);
        // With 3 ripples at t = 0.25 the sine is -1 and the fade 1, so the swell is 0.72: the
        // flame's width there of about 0.341 pinches to about 0.246.
        const float swell = 1.0f + 0.28f * fade * std::sin(t * 6.2831853f * form.ripples);
        edge.emplace_back(t, i == kSamples ? 0.0f : width * swell);
    }
    return edge;
}

// The blade along +Y from the guard: a diamond cross-section following the edge, closed at the
// guard and meeting in a point at the tip.
Mesh Blade(const SwordForm& form, float length, float scale) {
    const std::vector<Vector2> edge = Rippled(form);
    // The four corners at one height, in the order +X, +Z, -X, -Z, so that corners k and k + 1
    // bound one side of the diamond. Thickness falls with height: halfway up it is 80% of that at
    // the guard.
    const auto ring = [&](const Vector2& p) {
        const float w = p.y * scale;
        const float half = form.thickness * 0.5f * scale * (1.0f - 0.4f * p.x);
        const float y = p.x * length;
        return std::array<Vector3, 4>{Vector3(w, y, 0), Vector3(0, y, half), Vector3(-w, y, 0),
                                      Vector3(0, y, -half)};
    };
    Mesh blade;
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        const auto lower = ring(edge[i]);
        const auto upper = ring(edge[i + 1]);
        // A ring at the tip would have no width but still 60% of its thickness, a short ridge. The
        // last segment therefore runs to a single point, with one facet a side instead of two.
        const bool tip = i + 2 == edge.size();
        for (int k = 0; k < 4; ++k) {
            const Vector3& a = lower[static_cast<std::size_t>(k)];
            const Vector3& c = lower[static_cast<std::size_t>((k + 1) % 4)];
            // The sum of the two corners without its height points away from the blade's axis
            // through the middle of this side, which is all Facet needs to turn it outwards.
            const Vector3 out = glm::normalize(Vector3(a.x + c.x, 0.0f, a.z + c.z));
            if (tip) {
                Facet(blade, a, c, Vector3(0.0f, length, 0.0f), out + Vector3(0, 0.3f, 0));
                continue;
            }
            const Vector3& a2 = upper[static_cast<std::size_t>(k)];
            const Vector3& c2 = upper[static_cast<std::size_t>((k + 1) % 4)];
            // The side's four corners need not lie in one plane, so it is split along a to c2 and
            // each half gets its own normal.
            Facet(blade, a, c, c2, out);
            Facet(blade, a, c2, a2, out);
        }
    }
    // Closes the foot with two facets looking down; without them the hollow blade would be open at
    // the guard.
    const auto base = ring(edge.front());
    Facet(blade, base[0], base[1], base[2], {0, -1, 0});
    Facet(blade, base[0], base[2], base[3], {0, -1, 0});
    return blade;
}

// The guard at the blade's foot, grown a little with the rung (scale).
Mesh GuardOf(Guard style, float scale) {
    Mesh guard;
    // The offset is scaled by hand because Place moves last, so its scale grows a shape but not
    // its distance from the origin. At scale 1.24 a ball set at x = 1.12 lands at about 1.389.
    const auto part = [&](const Mesh& shape, Vector3 at, Vector3 euler = Vector3(0.0f)) {
        guard.Append(shape, Place(at * scale, euler, Vector3(scale)));
    };
    switch (style) {
        case Guard::Bar:
            part(Mesh::Box({1.2f, 0.28f, 0.34f}), {0, -0.14f, 0});
            break;
        case Guard::Block:
            part(Mesh::Box({1.15f, 0.5f, 0.55f}), {0, -0.2f, 0}, {0, 0, 4});
            part(Mesh::Box({0.5f, 0.35f, 0.6f}), {0.45f, -0.05f, 0}, {0, 0, -12});
            break;
        case Guard::Crescent:
            part(Mesh::Box({0.9f, 0.18f, 0.3f}), {0, -0.1f, 0});
            // A mirrored pair negates both the x offset and the turn about Z; changing one side
            // alone makes the guard lopsided.
            part(Mesh::Box({0.5f, 0.16f, 0.28f}), {0.6f, 0.05f, 0}, {0, 0, 30});
            part(Mesh::Box({0.5f, 0.16f, 0.28f}), {-0.6f, 0.05f, 0}, {0, 0, -30});
            break;
        case Guard::Cross:
            part(Mesh::Box({1.6f, 0.2f, 0.32f}), {0, -0.12f, 0});
            part(Mesh::Box({0.22f, 0.42f, 0.34f}), {0.8f, -0.05f, 0}, {0, 0, -20});
            part(Mesh::Box({0.22f, 0.42f, 0.34f}), {-0.8f, -0.05f, 0}, {0, 0, 20});
            break;
        case Guard::LongCross:
            part(Mesh::Box({2.2f, 0.16f, 0.26f}), {0, -0.1f, 0});
            part(Mesh::Sphere(0.16f, 12, 8), {1.12f, -0.1f, 0});
            part(Mesh::Sphere(0.16f, 12, 8), {-1.12f, -0.1f, 0});
            break;
        case Guard::Ring: {
            part(Mesh::Box({0.9f, 0.12f, 0.2f}), {0, -0.08f, 0});
            // A ring around the grip's top, seen face on.
            constexpr int kLinks = 12;
            for (int i = 0; i < kLinks; ++i) {
                // Links sit on a circle of radius 0.42 about (0, -0.5). Each is turned 90 degrees
                // past its own angle so that its long side follows the circle: link 0, at the far
                // right, stands upright.
                const float a = 6.2831853f * static_cast<float>(i) / kLinks;
                part(Mesh::Box({0.2f, 0.09f, 0.09f}),
                     {0.42f * std::cos(a), -0.5f + 0.42f * std::sin(a), 0.0f},
                     {0, 0, glm::degrees(a) + 90.0f});
            }
            break;
        }
        case Guard::Wings:
            part(Mesh::Box({0.7f, 0.26f, 0.3f}), {0, -0.13f, 0});
            part(Mesh::Box({1.0f, 0.42f, 0.16f}), {0.75f, 0.12f, 0}, {0, 0, 28});
            part(Mesh::Box({1.0f, 0.42f, 0.16f}), {-0.75f, 0.12f, 0}, {0, 0, -28});
            break;
        case Guard::Spikes:
            part(Mesh::Box({0.6f, 0.2f, 0.3f}), {0, -0.1f, 0});
            part(Mesh::Gem(0.14f, 0.8f, 6), {0.6f, 0.0f, 0}, {0, 0, -110});
            part(Mesh::Gem(0.14f, 0.8f, 6), {-0.6f, 0.0f, 0}, {0, 0, 110});
            part(Mesh::Gem(0.1f, 0.55f, 6), {0.35f, -0.3f, 0}, {0, 0, -150});
            part(Mesh::Gem(0.1f, 0.55f, 6), {-0.35f, -0.3f, 0}, {0, 0, 150});
            break;
        case Guard::Horns:
            part(Mesh::Box({1.0f, 0.22f, 0.3f}), {0, -0.12f, 0});
            // The lower pair leans outwards by 25 degrees and the upper pair leans back in by 15,
            // which gives the horns their bend.
            part(Mesh::Box({0.2f, 0.7f, 0.22f}), {0.6f, 0.25f, 0}, {0, 0, -25});
            part(Mesh::Box({0.2f, 0.7f, 0.22f}), {-0.6f, 0.25f, 0}, {0, 0, 25});
            part(Mesh::Box({0.16f, 0.45f, 0.18f}), {0.78f, 0.7f, 0}, {0, 0, 15});
            part(Mesh::Box({0.16f, 0.45f, 0.18f}), {-0.78f, 0.7f, 0}, {0, 0, -15});
            break;
    }
    return guard;
}

// Shapes are made around the origin and SwordLookOf moves them to the grip's end. No scale is
// taken, so the pommel stays the same size while the guard grows with the band.
Mesh PommelOf(Pommel style) {
    switch (style) {
        case Pommel::Rock:
            return [] {
                Mesh rock;
                rock.Append(Mesh::Box({0.42f, 0.36f, 0.4f}), Place({0, 0, 0}, {12, 20, 8}));
                return rock;
            }();
        case Pommel::Disc:
            return [] {
                Mesh disc;
                // The grip uses the same kind of cylinder unturned; the quarter turn about X lays
                // the disc's axis across the grip.
                disc.Append(Mesh::Cylinder(0.26f, 0.14f, 16), Place({0, 0, 0}, {90, 0, 0}));
                return disc;
            }();
        case Pommel::Gem:
            return Mesh::Gem(0.24f, 0.4f, 8);
        case Pommel::Shard:
            return Mesh::Gem(0.2f, 0.75f, 6);
        case Pommel::Ball:
            break;
    }
    return Mesh::Sphere(0.2f, 12, 8);
}

}  // namespace

// The reference points into a constant table, so it stays valid after the call. Band -3 gives Wood
// and band 12 gives Flame.
const SwordRung& SwordRungOf(int band) {
    return kLadder[static_cast<std::size_t>(std::clamp(band, 0, kSwordModelCount - 1))];
}

// The band is clamped here too, because it also indexes kForms and sets the size: length runs from
// 6.6 to 9.0 and scale from 1.0 to 1.48.
SwordLook SwordLookOf(int band) {
    const int b = std::clamp(band, 0, kSwordModelCount - 1);
    const SwordRung& rung = SwordRungOf(b);
    const SwordForm& form = kForms[static_cast<std::size_t>(b)];
    // Tint times strength: Wood's 0 gives black, Flame's 0.85 gives about (0.85, 0.19, 0.03).
    const Color glow(rung.glowTint * rung.glow, 1.0f);
    const float length = 6.6f + 0.3f * static_cast<float>(b);
    const float scale = 1.0f + 0.06f * static_cast<float>(b);

    Mesh mesh;
    mesh.Append(Blade(form, length, scale));
    // The blade must go in first and be counted before the other parts, since the loop below takes
    // vertices 0 up to this count as the blade.
    const std::size_t bladeVertices = mesh.vertices.size();
    mesh.Append(GuardOf(form.guard, scale), Matrix4(1.0f), true);
    mesh.Append(Mesh::Cylinder(0.11f, 1.2f, 12), Place({0, -0.82f, 0}), true);
    mesh.Append(PommelOf(form.pommel), Place({0, -1.55f, 0}), true);

    // Only the blade stretches.
    std::vector<Vector3> longer(mesh.vertices.size(), Vector3(0.0f));
    // Both lists hold one offset for each vertex of the whole mesh, zero for guard, grip and
    // pommel. Added in full, they make the blade 1.45 times as long, 1.75 times as wide and 1.3
    // times as thick: band 0's tip goes from 6.6 to 9.57. The foot stays at y = 0, so the blade
    // does not leave its guard.
    std::vector<Vector3> wider(mesh.vertices.size(), Vector3(0.0f));
    for (std::size_t i = 0; i < bladeVertices; ++i) {
        const Vector3& v = mesh.vertices[i];
        longer[i] = Vector3(0.0f, v.y * 0.45f, 0.0f);
        wider[i] = Vector3(v.x * 0.75f, 0.0f, v.z * 0.3f);
    }
    // The order of these two calls sets the shapes' indices, 0 and 1.
    mesh.AddBlendShape("Length", std::move(longer));
    mesh.AddBlendShape("Width", std::move(wider));

    SwordLook look;
    look.bladeLength = length;
    // The mesh is moved away here, so its parts and blend shapes must be complete by now.
    look.mesh = MakeMesh(std::move(mesh));
    // Same order as the parts were appended: blade, guard, grip, pommel. The guard is 0.2 more
    // metallic than the blade, capped at 1 (Gold would reach 1.2). Gem and shard pommels take the
    // blade's colour, the others the guard's.
    look.materials = {
        Surface(rung.name, Color(rung.blade, 1.0f), rung.metallic, rung.smoothness, glow),
        Surface("Guard", Color(rung.guard, 1.0f), std::min(1.0f, rung.metallic + 0.2f), 0.6f),
        Surface("Grip", {0.3f, 0.18f, 0.12f, 1}, 0.0f, 0.2f),
        Surface("Pommel",
                Color(form.pommel == Pommel::Gem || form.pommel == Pommel::Shard ? rung.blade
                                                                                 : rung.guard,
                      1.0f),
                0.6f, 0.8f, glow),
    };
    return look;
}

std::vector<Ref<SceneObject>> BuildSwordModels(SceneObject* holder) {
    std::vector<Ref<SceneObject>> swords;
    // A sword's index in the returned list is its band.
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

/*
 * Builds the procedural shapes from a few helpers that append vertices and triangles to a mesh.
 * Helpers return or rely on vertex indices, so rings must be added in full before they are joined.
 * The smooth shapes, the box and the plane list triangles without regard to winding and finish
 * with FaceOutwards, while the gem settles winding facet by facet. Round shapes need at least
 * three segments to enclose a volume.
 */
#include <cmath>

#include "platform/render/Mesh.h"

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;

// Keeps vertices and normals the same length and returns the new vertex's index. The normal may
// have any length except zero.
uint32_t AddVertex(Mesh& mesh, const Vector3& position, const Vector3& normal) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(glm::normalize(normal));
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

// Generators list triangles in any order; each is turned to face the way its normals point.
void FaceOutwards(Mesh& mesh) {
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        const Vector3 face =
            glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        const Vector3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        // Swapping two corners reverses the winding. A triangle of zero area gives a dot product
        // of zero and is left as it is.
        if (glm::dot(face, normal) < 0.0f) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    }
}

void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The corners must run around the edge of the quad, since it is split along a to c.
void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// A flat facet: its own vertices, so its edges stay sharp.
void AddFlatTriangle(Mesh& mesh, const Vector3& a, const Vector3& b, const Vector3& c,
                     const Vector3& outwardHint) {
    // The hint only has to lie on the outer side of the facet; its length and exact angle do not
    // matter. When the cross product points away from it, both the normal and the winding are
    // turned.
    Vector3 n = glm::cross(b - a, c - a);
    const bool flip = glm::dot(n, outwardHint) < 0.0f;
    if (flip) n = -n;
    const uint32_t ia = AddVertex(mesh, a, n);
    const uint32_t ib = AddVertex(mesh, b, n);
    const uint32_t ic = AddVertex(mesh, c, n);
    if (flip) {
        AddTriangle(mesh, ia, ic, ib);
    } else {
        AddTriangle(mesh, ia, ib, ic);
    }
}

// A ring of vertices at height y with outward normals tilted by normalY.
void AddRing(Mesh& mesh, int segments, float radius, float y, float normalY) {
    // The loop includes i == segments, which repeats the first position at a full turn: 24
    // segments give 25 vertices. JoinRings can then use k + 1 without wrapping around.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 dir(std::sin(a), 0.0f, std::cos(a));
        AddVertex(mesh, dir * radius + Vector3(0, y, 0), dir + Vector3(0, normalY, 0));
    }
}

// Both rings must hold segments + 1 vertices in the same angular order.
void JoinRings(Mesh& mesh, uint32_t first, uint32_t second, int segments) {
    for (int i = 0; i < segments; ++i) {
        const auto k = static_cast<uint32_t>(i);
        AddQuad(mesh, first + k, first + k + 1, second + k + 1, second + k);
    }
}

// A disc has its own rim vertices, because sharing those of the side wall would blend the normals
// and round off the edge.
void AddDisc(Mesh& mesh, int segments, float radius, float y, float facing) {
    const uint32_t centre = AddVertex(mesh, Vector3(0, y, 0), Vector3(0, facing, 0));
    const uint32_t ring = static_cast<uint32_t>(mesh.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(mesh, Vector3(std::sin(a) * radius, y, std::cos(a) * radius),
                  Vector3(0, facing, 0));
    }
    for (int i = 0; i < segments; ++i) {
        const auto k = static_cast<uint32_t>(i);
        // This order faces +Y, so for a disc with facing -1 FaceOutwards has to turn each
        // triangle.
        AddTriangle(mesh, centre, ring + k, ring + k + 1);
    }
}

}  // namespace

// Each face gets four vertices of its own, so its normal stays flat: 24 vertices and 36 indices in
// all.
Mesh Mesh::Box(const Vector3& size) {
    Mesh mesh;
    const Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vector3 n(0.0f);
            n[axis] = side;
            // u and v are the two axes of the face: for axis 1 (Y) they are 2 (Z) and 0 (X).
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            uint32_t corners[4];
            // The signs go around the face in order, as AddQuad needs.
            const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
            for (int c = 0; c < 4; ++c) {
                Vector3 p(0.0f);
                p[axis] = side * h[axis];
                p[u] = us[c] * h[u];
                p[v] = vs[c] * h[v];
                corners[c] = AddVertex(mesh, p, n);
            }
            AddQuad(mesh, corners[0], corners[1], corners[2], corners[3]);
        }
    }
    FaceOutwards(mesh);
    return mesh;
}

Mesh Mesh::Sphere(float radius, int segments, int rings) {
    Mesh mesh;
    for (int r = 0; r <= rings; ++r) {
        // Rows run from the +Y pole (angle 0) down to the -Y pole (pi).
        const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 dir(std::sin(polar) * std::sin(a), std::cos(polar),
                              std::sin(polar) * std::cos(a));
            AddVertex(mesh, dir * radius, dir);
        }
    }
    // Row r starts at r × stride: with 24 segments, row 2 starts at vertex 50.
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        const uint32_t row = static_cast<uint32_t>(r) * stride;
        for (int s = 0; s < segments; ++s) {
            const auto k = static_cast<uint32_t>(s);
            // At a pole all vertices of the row coincide, so one triangle of each quad would have
            // no area; the first row skips the upper one and the last row the lower one. The
            // defaults give 24 × 30 = 720 triangles, and fewer than two rings give none.
            if (r != 0) AddTriangle(mesh, row + k, row + k + 1, row + stride + k);
            if (r != rings - 1)
                AddTriangle(mesh, row + k + 1, row + stride + k + 1, row + stride + k);
        }
    }
    FaceOutwards(mesh);
    return mesh;
}

Mesh Mesh::Cylinder(float radius, float height, int segments) {
    Mesh mesh;
    const float h = height * 0.5f;
    const auto bottom = static_cast<uint32_t>(mesh.vertices.size());
    AddRing(mesh, segments, radius, -h, 0.0f);
    const auto top = static_cast<uint32_t>(mesh.vertices.size());
    AddRing(mesh, segments, radius, h, 0.0f);
    JoinRings(mesh, bottom, top, segments);
    AddDisc(mesh, segments, radius, h, 1.0f);
    AddDisc(mesh, segments, radius, -h, -1.0f);
    FaceOutwards(mesh);
    return mesh;
}

Mesh Mesh::Capsule(float radius, float height, int segments) {
    Mesh mesh;
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below the
    // diameter gives 0, so the shape becomes a sphere that is taller than asked.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    const int capRings = std::max(segments / 4, 2);
    std::vector<uint32_t> ringStarts;
    // Top cap down to the equator, then the bottom cap from the equator down.
    for (int r = 0; r <= 2 * capRings + 1; ++r) {
        const bool upper = r <= capRings;
        // The equator is made twice, once at +half and once at -half, and joining those two rings
        // forms the straight wall. With capRings 5, r = 5 and r = 6 both have step 5 (90 degrees),
        // and r = 11 has step 10, the bottom pole.
        const int step = upper ? r : r - 1;
        const float polar = kPi * 0.5f * static_cast<float>(step) / static_cast<float>(capRings);
        ringStarts.push_back(static_cast<uint32_t>(mesh.vertices.size()));
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 dir(std::sin(polar) * std::sin(a), std::cos(polar),
                              std::sin(polar) * std::cos(a));
            AddVertex(mesh, Vector3(0, upper ? half : -half, 0) + dir * radius, dir);
        }
    }
    for (std::size_t r = 0; r + 1 < ringStarts.size(); ++r)
        JoinRings(mesh, ringStarts[r], ringStarts[r + 1], segments);
    FaceOutwards(mesh);
    return mesh;
}

Mesh Mesh::Gem(float radius, float height, int facets) {
    Mesh mesh;
    // The girdle lies at y = 0: with height 0.8 the flat top is at 0.28 and the tip at -0.52.
    const float crownHeight = height * 0.35f;
    const float tableRadius = radius * 0.6f;
    const Vector3 tip(0, -(height - crownHeight), 0);
    const Vector3 tableCentre(0, crownHeight, 0);
    for (int i = 0; i < facets; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(facets);
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(facets);
        const Vector3 g0(std::sin(a0) * radius, 0, std::cos(a0) * radius);
        const Vector3 g1(std::sin(a1) * radius, 0, std::cos(a1) * radius);
        const Vector3 t0(std::sin(a0) * tableRadius, crownHeight, std::cos(a0) * tableRadius);
        const Vector3 t1(std::sin(a1) * tableRadius, crownHeight, std::cos(a1) * tableRadius);
        // The middle of the girdle edge points straight out from the axis, which is enough of a
        // hint for the lower facet. The crown facets slope upwards, so their hint is raised by the
        // radius.
        const Vector3 out = (g0 + g1) * 0.5f;
        AddFlatTriangle(mesh, g0, g1, tip, out);
        AddFlatTriangle(mesh, g0, g1, t1, out + Vector3(0, radius, 0));
        // This triangle and the one before it lie in one plane, as the table edge is parallel to
        // the girdle edge, so they look like a single facet.
        AddFlatTriangle(mesh, g0, t1, t0, out + Vector3(0, radius, 0));
        AddFlatTriangle(mesh, t0, t1, tableCentre, Vector3(0, 1, 0));
    }
    return mesh;
}

Mesh Mesh::Plane(float width, float depth) {
    Mesh mesh;
    const float w = width * 0.5f, d = depth * 0.5f;
    const Vector3 up(0, 1, 0);
    const uint32_t a = AddVertex(mesh, Vector3(-w, 0, -d), up);
    const uint32_t b = AddVertex(mesh, Vector3(w, 0, -d), up);
    const uint32_t c = AddVertex(mesh, Vector3(w, 0, d), up);
    const uint32_t e = AddVertex(mesh, Vector3(-w, 0, d), up);
    // In this order both triangles face down; FaceOutwards turns them to match the upward normals.
    AddQuad(mesh, a, b, c, e);
    FaceOutwards(mesh);
    return mesh;
}

}  // namespace platform

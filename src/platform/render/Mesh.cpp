/*
 * Manages mesh identity, sub-mesh ranges, merging and blend shapes. An empty subMeshes list stands
 * for one range over all indices, and Append returns to that form when a single range is left.
 * Offset lists of blend shapes must stay as long as the vertex list, which both Append and
 * AddBlendShape see to.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

namespace platform {

namespace {
// Counts up from 1, so 0 is never an id. The counter is a plain static without locking.
uint64_t NextMeshId() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices),
      normals(other.normals),
      indices(other.indices),
      subMeshes(other.subMeshes),
      blendShapes(other.blendShapes),
      id_(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    // Self-assignment changes no data, so the id must stay too.
    if (this == &other) return *this;
    vertices = other.vertices;
    normals = other.normals;
    indices = other.indices;
    subMeshes = other.subMeshes;
    blendShapes = other.blendShapes;
    id_ = NextMeshId();
    return *this;
}

int Mesh::SubMeshCount() const {
    return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size());
}

SubMesh Mesh::GetSubMesh(int index) const {
    // With no explicit ranges the index is ignored; otherwise an index out of range throws from
    // at().
    if (subMeshes.empty()) return SubMesh{0, static_cast<int>(indices.size())};
    return subMeshes.at(static_cast<std::size_t>(index));
}

void Mesh::Append(const Mesh& other, const Matrix4& transform, bool asNewSubMesh) {
    const auto base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scale. The
    // transform must be invertible, so no axis may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.push_back(Vector3(transform * Vector4(other.vertices[i], 1.0f)));
        // Vertices without a normal in the source get straight up.
        const Vector3 n = i < other.normals.size() ? other.normals[i] : Vector3(0, 1, 0);
        normals.push_back(glm::normalize(normalMatrix * n));
    }
    for (BlendShape& shape : blendShapes) {
        shape.deltaVertices.resize(vertices.size(), Vector3(0.0f));
        if (!shape.deltaNormals.empty()) shape.deltaNormals.resize(vertices.size(), Vector3(0.0f));
    }
    // The implied whole range is written out before indices are added, while its count is still
    // the old one. With 36 indices and 6 appended as a new sub-mesh, the ranges become {0, 36} and
    // {36, 6}; without a new one, {0, 42}.
    if (subMeshes.empty()) subMeshes.push_back(SubMesh{0, static_cast<int>(indices.size())});
    const int start = static_cast<int>(indices.size());
    for (uint32_t index : other.indices)
        indices.push_back(base + index);
    const int added = static_cast<int>(indices.size()) - start;
    // An empty last range is filled instead of followed, so a first append to an empty mesh leaves
    // no blank sub-mesh in front and material 0 draws it.
    if (asNewSubMesh && subMeshes.back().indexCount > 0) {
        subMeshes.push_back(SubMesh{start, added});
    } else {
        subMeshes.back().indexCount += added;
    }
    if (subMeshes.size() == 1) subMeshes.clear();
}

int Mesh::AddBlendShape(std::string name, std::vector<Vector3> deltaVertices,
                        std::vector<Vector3> deltaNormals) {
    if (deltaVertices.size() != vertices.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != vertices.size())) {
        Log::Error("blend shape '" + name + "' has " + std::to_string(deltaVertices.size()) +
                   " offsets for a mesh of " + std::to_string(vertices.size()) +
                   " vertices; it is not added");
        return -1;
    }
    blendShapes.push_back(
        BlendShape{std::move(name), std::move(deltaVertices), std::move(deltaNormals)});
    return static_cast<int>(blendShapes.size()) - 1;
}

int Mesh::BlendShapeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < blendShapes.size(); ++i) {
        // Names are not checked for duplicates when added; the first match wins.
        if (blendShapes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform

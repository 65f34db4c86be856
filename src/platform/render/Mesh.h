#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// A morph target: per-vertex offsets reached at weight 100.
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;  // empty: normals are not morphed
};

// A range of the index list drawn with one material (material i draws sub-mesh i).
struct SubMesh {
    int indexStart = 0;
    int indexCount = 0;
};

// Triangle mesh data: vertices, normals, indices (three per triangle), sub-meshes, blend shapes.
class Mesh {
  public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty: one sub-mesh over every index
    std::vector<BlendShape> blendShapes;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int SubMeshCount() const;
    SubMesh GetSubMesh(int index) const;

    // Adds other's triangles, moved by transform, as a new sub-mesh (its own material) or into
    // the last one. Blend shapes of other are dropped; this mesh's shapes get zero offsets there.
    void Append(const Mesh& other, const Matrix4& transform = Matrix4(1.0f),
                bool asNewSubMesh = false);
    // Returns the new shape's index; a list whose length differs from the vertices is refused
    // with a log line and -1.
    int AddBlendShape(std::string name, std::vector<Vector3> deltaVertices,
                      std::vector<Vector3> deltaNormals = {});
    int BlendShapeIndex(const std::string& name) const;

    // Identity for GPU caches: a copy is a different mesh.
    uint64_t Id() const { return id_; }

    // Procedural shapes, centred on the origin.
    static Mesh Box(const Vector3& size = Vector3(1.0f));
    static Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    static Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // Along Y, total height including the two caps.
    static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 20);
    // A cut stone: a crown and a pointed pavilion with flat facets, girdle of the given radius.
    static Mesh Gem(float radius = 0.5f, float height = 0.8f, int facets = 8);
    // A flat square on the XZ plane facing +Y.
    static Mesh Plane(float width = 10.0f, float depth = 10.0f);

  private:
    uint64_t id_;
};

using MeshRef = std::shared_ptr<const Mesh>;

inline MeshRef MakeMesh(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace platform

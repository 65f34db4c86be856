/*
 * Deforms a shared mesh by adding its weighted blend shapes to a private copy. Setters only mark
 * that copy dirty; the next BakedMesh call, usually through DrawnMesh, rebuilds it and raises
 * revision_, so several weight changes between two draws cost one rebuild.
 */
#include "platform/render/SkinnedMesh.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

SkinnedMesh::SkinnedMesh(MeshRef mesh, Material material) {
    materials = {std::move(material)};
    SetSharedMesh(std::move(mesh));
}

void SkinnedMesh::SetSharedMesh(MeshRef mesh) {
    sharedMesh_ = std::move(mesh);
    // One weight per shape, all back at 0. A null mesh leaves none, so each index is then out of
    // range.
    weights_.assign(sharedMesh_ ? sharedMesh_->blendShapes.size() : 0, 0.0f);
    dirty_ = true;
}

void SkinnedMesh::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) {
        Log::Error("SetBlendShapeWeight: " + Owner().Name() + " has no blend shape " +
                   std::to_string(index) + " (it has " + std::to_string(BlendShapeCount()) + ")");
        return;
    }
    const float clamped = std::clamp(weight, 0.0f, 100.0f);
    float& current = weights_[static_cast<std::size_t>(index)];
    // An unchanged weight must not set dirty_, or repeated calls would force needless rebuilds.
    if (current == clamped) return;
    current = clamped;
    dirty_ = true;
}

float SkinnedMesh::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= BlendShapeCount()) return 0.0f;
    return weights_[static_cast<std::size_t>(index)];
}

const Mesh& SkinnedMesh::BakedMesh() {
    if (!dirty_ || !sharedMesh_) return baked_;
    dirty_ = false;
    ++revision_;
    const Mesh& source = *sharedMesh_;
    // Starts from the source again, so the offsets of earlier bakes do not add up.
    baked_.vertices = source.vertices;
    baked_.normals = source.normals;
    if (baked_.indices != source.indices) baked_.indices = source.indices;
    baked_.subMeshes = source.subMeshes;
    bool normalsMoved = false;
    for (std::size_t s = 0; s < source.blendShapes.size(); ++s) {
        const float w = weights_[s] / 100.0f;
        if (w == 0.0f) continue;
        const BlendShape& shape = source.blendShapes[s];
        // A weight of 25 adds a quarter of each offset. The shape needs one offset per vertex.
        for (std::size_t v = 0; v < baked_.vertices.size(); ++v)
            baked_.vertices[v] += shape.deltaVertices[v] * w;
        if (shape.deltaNormals.empty()) continue;
        normalsMoved = true;
        for (std::size_t v = 0; v < baked_.normals.size(); ++v)
            baked_.normals[v] += shape.deltaNormals[v] * w;
    }
    if (normalsMoved) {
        for (Vector3& n : baked_.normals) {
            const float length = glm::length(n);
            // Added offsets change a normal's length; one that cancelled out to zero is left alone
            // rather than divided by zero.
            if (length > 1e-12f) n /= length;
        }
    }
    return baked_;
}

const Mesh* SkinnedMesh::DrawnMesh() {
    return sharedMesh_ ? &BakedMesh() : nullptr;
}

}  // namespace platform

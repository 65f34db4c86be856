#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

// A mesh deformed by its blend shapes. Weights run from 0 to 100 (offsets reached at 100).
class SkinnedMesh : public Renderer {
  public:
    SkinnedMesh() = default;
    explicit SkinnedMesh(MeshRef mesh, Material material = {});

    const MeshRef& SharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(MeshRef mesh);

    int BlendShapeCount() const { return static_cast<int>(weights_.size()); }
    // Clamped to 0..100; an index without a shape logs one line and changes nothing.
    void SetBlendShapeWeight(int index, float weight);
    // 0 for an index without a shape.
    float GetBlendShapeWeight(int index) const;

    // The deformed mesh for the current weights (recomputed only after a change).
    const Mesh& BakedMesh();

    const Mesh* DrawnMesh() override;
    uint64_t DrawnRevision() const override { return revision_; }

  private:
    MeshRef sharedMesh_;
    std::vector<float> weights_;
    Mesh baked_;
    bool dirty_ = true;
    uint64_t revision_ = 0;
};

}  // namespace platform

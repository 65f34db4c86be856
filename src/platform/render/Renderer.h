#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

// Base of the components that draw a mesh. materials[i] draws sub-mesh i; a sub-mesh past the
// end of the list uses the last material.
class Renderer : public Component {
  public:
    std::vector<Material> materials{Material{}};

    // The first material; an empty list reads as the default material.
    const Material& GetMaterial() const;
    void SetMaterial(const Material& material);

    // The mesh as it is drawn this frame (blend shapes applied), or null.
    virtual const Mesh* DrawnMesh() = 0;
    // Changes whenever DrawnMesh's vertices change, so caches can tell.
    virtual uint64_t DrawnRevision() const { return 0; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    template <class>
    friend class DrawList;
    int drawSlot_ = -1;  // its place in the render module's list while it is drawn
};

// Draws a shared mesh with the object's transform.
class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshRef mesh, Material material = {});

    MeshRef mesh;

    const Mesh* DrawnMesh() override { return mesh.get(); }
};

}  // namespace platform

/*
 * Keeps renderers registered with the render module while they are enabled, and reads or replaces
 * the first entry of their material list.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderModule.h"

namespace platform {

const Material& Renderer::GetMaterial() const {
    // Static, because the returned reference must outlive the call.
    static const Material fallback;
    return materials.empty() ? fallback : materials.front();
}

void Renderer::SetMaterial(const Material& material) {
    if (materials.empty()) {
        materials.push_back(material);
    } else {
        materials.front() = material;
    }
}

void Renderer::OnEnable() {
    RenderModule::Get().Register(this);
}

void Renderer::OnDisable() {
    RenderModule::Get().Unregister(this);
}

MeshRenderer::MeshRenderer(MeshRef mesh, Material material) : mesh(std::move(mesh)) {
    materials = {std::move(material)};
}

}  // namespace platform

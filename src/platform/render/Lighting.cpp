/*
 * Registers the component with the render module while it is enabled.
 */
#include "platform/render/Lighting.h"

#include "platform/render/RenderModule.h"

namespace platform {

void Lighting::OnEnable() {
    RenderModule::Get().Register(this);
}

void Lighting::OnDisable() {
    RenderModule::Get().Unregister(this);
}

}  // namespace platform

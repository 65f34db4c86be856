/*
 * Keeps the RenderModule informed of which volumes are enabled, and builds volumes on an object of
 * their own.
 */
#include "platform/render/Volume.h"

#include "platform/core/SceneObject.h"
#include "platform/render/RenderModule.h"

namespace platform {

// The weight defaults to 0, so the caller raises it on the returned volume to bring the vignette
// in.
Volume* Volume::CreateTemporary(int layer, float priority, const Vignette& vignette, float weight) {
    SceneObject* object = SceneObject::Create("Temporary Volume");
    object->SetLayer(layer);
    auto* volume = object->AddComponent<Volume>();
    volume->priority = priority;
    volume->vignette = vignette;
    volume->weight = weight;
    return volume;
}

void Volume::OnEnable() {
    RenderModule::Get().Register(this);
}

// The module was handed a bare pointer, so it must be withdrawn here.
void Volume::OnDisable() {
    RenderModule::Get().Unregister(this);
}

}  // namespace platform

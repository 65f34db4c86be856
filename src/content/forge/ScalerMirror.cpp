/*
 * Copies three scaling settings from the source scaler on every late update, unless either scaler
 * is missing.
 */
#include "content/forge/ScalerMirror.h"

namespace content {

void ScalerMirror::LateUpdate() {
    auto* own = GetComponent<platform::CanvasScaler>();
    if (!source || !own) return;
    own->referenceResolution = source->referenceResolution;
    own->screenMatchMode = source->screenMatchMode;
    own->matchWidthOrHeight = source->matchWidthOrHeight;
}

}  // namespace content
